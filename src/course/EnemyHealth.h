#pragma once

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

namespace ringroad {

class VehicleController;

// On every opponent: its health, its side of the crashes with the player, and the knock-out
// that the level counts towards its win.
class EnemyHealth : public Component {
  RINGROAD_CLASS(EnemyHealth)

 public:
  static void Reflect(ClassBuilder<EnemyHealth>& reg);

  Ref<GameObject> healthbar;  // at the opponent's root, first child, first child, first child
  Prefab BrokenCar;
  float healthFactor = 1;

  bool canColEnter = true;
  bool once = false;
  float damage1 = 0;  // the last head-on crash
  float damage2 = 0;  // the last front into body
  float damage3 = 0;  // the last body into body

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void EnableConEnter();
  void End();

 private:
  Ref<VehicleController> vehicle_;
};

}  // namespace ringroad
