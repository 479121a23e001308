/*
 * Turns a path into button presses, one frame at a time. Drive picks an aim point ahead, measures
 * its angle off the nose, and chooses throttle, brake, steering and nitro from that angle, the
 * speed and the pace. Timers kept between calls notice a car that is overturned or standing still;
 * a stall starts a timed reverse that later Drive calls carry on. BackAway and Reverse steer
 * backwards on the caller's behalf and clear the stall timer, so those frames don't count as being
 * stuck.
 */
#include "app/bot/BotDriver.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/vehicle/DriveButtons.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {
namespace {

constexpr float kLookAhead = 7.0f;        // metres along the path the car aims at
constexpr float kSteerDeadBand = 0.06f;   // radians either side of straight ahead
constexpr float kSharpTurn = 1.1f;        // radians: slow down for it
constexpr float kCorneringSpeed = 35.0f;  // km/h kept into a sharp turn
constexpr float kStillSpeed = 3.0f;       // km/h
constexpr float kStillTime = 1.2f;
constexpr float kBackOutTime = 1.3f;
constexpr int kBackOutsBeforeReset = 3;
constexpr float kUpsideDownTime = 1.0f;
constexpr float kNitroAngle = 0.5f;
constexpr float kNitroDistance = 4.0f;

Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v;
}

}  // namespace

// Sets all five buttons on every call, so nothing held in an earlier frame lingers. Only the sign
// of `steer` matters; 0 lets go of both sides.
void BotDriver::Hold(DriveButtons& buttons, bool race, bool brake, float steer, bool nitro) {
  buttons.Press(DriveButton::Race, race);
  buttons.Press(DriveButton::Brake, brake);
  buttons.Press(DriveButton::Left, steer < 0);
  buttons.Press(DriveButton::Right, steer > 0);
  buttons.Press(DriveButton::Nitro, nitro);
}

void BotDriver::Release(DriveButtons& buttons) {
  Hold(buttons, false, false, 0, false);
}

// Flips the side used last time, so repeated calls alternate; with no side chosen yet it steers
// right.
void BotDriver::BackOut() {
  backingFor_ = kBackOutTime;
  backSteer_ = -backSteer_;
  if (backSteer_ == 0) backSteer_ = 1;
}

void BotDriver::BackAway(DriveButtons& buttons, const VehicleController& car, const Vector3& from) {
  const Transform& body = car.transform();
  const Vector3 toIt = Flat(from - body.position());
  const float across = glm::dot(toIt, Flat(body.right()));
  // Reversing, the nose swings the opposite way to the wheels.
  Hold(buttons, false, true, across > 0 ? -1.0f : 1.0f, false);
  stillFor_ = 0;
}

void BotDriver::Reverse(DriveButtons& buttons, const VehicleController& car, const Vector3& to) {
  const Transform& body = car.transform();
  const Vector3 toIt = Flat(to - body.position());
  // Forward is negated, so 0 means straight behind. A point 3 m right and 3 m back gives atan2(3,
  // 3), about 0.79, and steers right.
  const float angle =
      std::atan2(glm::dot(toIt, Flat(body.right())), -glm::dot(toIt, Flat(body.forward())));
  // Reversing, the tail swings the way the wheels are turned.
  const float steer = std::fabs(angle) < kSteerDeadBand ? 0 : (angle > 0 ? 1.0f : -1.0f);
  Hold(buttons, false, true, steer, false);
  stillFor_ = 0;
}

bool BotDriver::Drive(DriveButtons& buttons, const VehicleController& car,
                      const std::vector<Vector3>& path, Pace pace, float dt) {
  const Transform& body = car.transform();
  upsideDownFor_ = car.IsUpsideDown() ? upsideDownFor_ + dt : 0;
  if (upsideDownFor_ > kUpsideDownTime) {
    upsideDownFor_ = 0;
    return true;
  }
  if (path.empty()) {
    Hold(buttons, false, true, 0, false);
    return false;
  }
  const Vector3 position = Flat(body.position());
  // The first point at least kLookAhead away wins; when all are nearer, the last one stands.
  Vector3 aim = path.back();
  for (const Vector3& point : path) {
    if (glm::length(Flat(point) - position) >= kLookAhead) {
      aim = point;
      break;
    }
  }
  const Vector3 toAim = Flat(aim) - position;
  const float angle =
      std::atan2(glm::dot(toAim, Flat(body.right())), glm::dot(toAim, Flat(body.forward())));
  const float speed = car.forwardSpeed();

  if (backingFor_ > 0) {
    backingFor_ -= dt;
    Hold(buttons, false, true, backSteer_, false);
    return false;
  }
  stillFor_ = std::fabs(speed) < kStillSpeed ? stillFor_ + dt : 0;
  // Only real speed, above 9 km/h either way, clears the count; creeping at 5 km/h stops the still
  // timer but keeps the count.
  if (std::fabs(speed) > 3 * kStillSpeed) backOuts_ = 0;
  if (stillFor_ > kStillTime) {
    stillFor_ = 0;
    // Three stalls back out; the fourth asks for a reset.
    if (++backOuts_ > kBackOutsBeforeReset) {
      backOuts_ = 0;
      return true;
    }
    // Backing out with the wheels turned the other way points the nose at the aim.
    backingFor_ = kBackOutTime;
    backSteer_ = angle > 0 ? -1.0f : 1.0f;
    Hold(buttons, false, true, backSteer_, false);
    return false;
  }
  const bool sharp = std::fabs(angle) > kSharpTurn;
  const bool slowDown = sharp && speed > kCorneringSpeed && pace != Pace::kCharge;
  const float steer = std::fabs(angle) < kSteerDeadBand ? 0 : (angle > 0 ? 1.0f : -1.0f);
  // Measured to the path's end, not to the aim point.
  const float distance = glm::length(Flat(path.back()) - position);
  const bool nitro =
      pace != Pace::kSteady && std::fabs(angle) < kNitroAngle && distance > kNitroDistance;
  Hold(buttons, !slowDown, slowDown, steer, nitro);
  return false;
}

}  // namespace ringroad
