#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {

// Drives an opponent's VehicleController at a target vehicle to ram it: it aims where the target
// is going, steers round static obstacles it sees with a fan of rays, backs out when it is stuck,
// puts itself back on its wheels when it lies over, and holds still once the race is over.
class AiDriver : public Component {
  RINGROAD_CLASS(AiDriver)

 public:
  static void Reflect(ClassBuilder<AiDriver>& reg);

  Ref<GameObject> target;      // the vehicle to ram; the player's car when empty
  float thinkInterval = 0.1f;  // seconds between looks round; steering holds in between
  float sightSeconds = 1.4f;   // how far ahead it looks, in seconds of travel
  bool useNitro = true;        // on the final run at the target

  // Opponents stop driving while the race is over. It holds for the active scene; loading a
  // scene starts the next race.
  static void SetRaceOver(bool over);
  static bool raceOver();

  bool reversing() const { return mode_ == Mode::Reverse; }

  void Start() override;
  void Update() override;

 private:
  enum class Mode { Drive, Reverse };

  GameObject* FindTarget();
  void Watch(VehicleController& vehicle, float dt);
  void Think(VehicleController& vehicle);
  // Free metres along each direction of the fan, up to `reach`.
  std::vector<float> Look(VehicleController& vehicle, float reach);

  Mode mode_ = Mode::Drive;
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
