#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {

// Drives an opponent's VehicleController at a target vehicle to ram it: it aims where the target
// is going, steers round static obstacles it sees with a fan of rays, backs out when it is stuck,
// puts itself back on its wheels when it lies over, and holds still once the race is over. It
// waits out its release delay, and keeps its distance while enough nearer drivers ram the target,
// so a player is never rammed by every opponent at once.
class AiDriver : public Component {
  RINGROAD_CLASS(AiDriver)

 public:
  static void Reflect(ClassBuilder<AiDriver>& reg);

  Ref<GameObject> target;      // the vehicle to ram; the player's car when empty
  float thinkInterval = 0.1f;  // seconds between looks round; steering holds in between
  float sightSeconds = 1.4f;   // how far ahead it looks, in seconds of travel
  bool useNitro = true;        // on the final run at the target
  float releaseDelay = 0;      // seconds after it appears before it sets off

  // At most `limit` opponents, the nearest to their target, ram it at once in the active scene;
  // 0 lets every one ram. Loading a scene lifts the limit.
  static void SetRammerLimit(int limit);

  // Opponents stop driving while the race is over. It holds for the active scene; loading a
  // scene starts the next race.
  static void SetRaceOver(bool over);
  static bool raceOver();

  bool reversing() const { return mode_ == Mode::Reverse; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  enum class Mode { Drive, Reverse };

  GameObject* FindTarget();
  // Whether it is among the rammers the limit allows: fewer set-off drivers are nearer the target.
  bool MayRam(const GameObject& chased) const;
  void Watch(VehicleController& vehicle, float dt);
  void Think(VehicleController& vehicle);
  // Free metres along each direction of the fan, up to `reach`.
  std::vector<float> Look(VehicleController& vehicle, float reach);

  Mode mode_ = Mode::Drive;
  float age_ = 0;  // seconds waited so far, up to the release delay
  float sinceThought_ = 0;
  float stuckTime_ = 0;
  float modeTime_ = 0;
  float flippedTime_ = 0;
  float lastChoice_ = 0;  // radians; the side it last chose, kept to avoid dithering
  float probeAhead_ = 1;  // from the centre of mass to just past the front bumper
  float halfWidth_ = 1;   // half the body's width and a margin
  VehicleInput plan_;
};

}  // namespace ringroad
