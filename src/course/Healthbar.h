#pragma once

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ringroad {

class VehicleController;

// On the player's vehicle: its health, its side of every crash with an opponent, health
// pickups, coins and barrier walls, and the wreck when the health runs out.
class Healthbar : public Component {
  RINGROAD_CLASS(Healthbar)

 public:
  static void Reflect(ClassBuilder<Healthbar>& reg);

  Ref<GameObject> healthbar;  // the player's bar, the object named "PlayerFILLINGBAR"
  Prefab BrokenCar;
  Ref<Text> coins;
  Ref<GameObject> Sound;      // a coin
  Ref<GameObject> Particles;  // a coin
  Ref<GameObject> Sound1;     // a health pickup
  float healthFactor = 1;     // damage per unit of speed, in hundredths
  float hitGrace = 0;         // seconds after an opponent's hit in which further hits do no harm

  bool canColEnter = true;
  bool once = false;
  Ref<GameObject> healthreagain;  // the pickup taken most recently
  float damage = 0;               // the last head-on crash
  float damage1 = 0;              // the last front into body
  float damage2 = 0;              // the last body into body

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  // Whether an opponent's hit now harms the player; one that does starts the grace.
  bool TakeHit();
  void EnableConEnter();
  void reactive();
  void End();

 private:
  Ref<VehicleController> vehicle_;
  double graceEnds_ = 0;
};

// The opponent's bar a crash reaches: the hit body's root, then its first child three times.
Image* OpponentBarOf(GameObject& hit);

}  // namespace ringroad
