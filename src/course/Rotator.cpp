/*
 * Each frame advances the time, samples the curve there and adds that value times speed to the
 * heading.
 */
#include "course/Rotator.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace ringroad {

void Rotator::Reflect(ClassBuilder<Rotator>& reg) {
  reg.Field("curve", &Rotator::curve);
  reg.Field("speed", &Rotator::speed);
  reg.Field("time", &Rotator::time);
}

void Rotator::Update() {
  time += Time::deltaTime;
  const float step = curve.Evaluate(time) * speed;
  const Vector3 forward = transform().forward();
  // Only the heading is read back, so any pitch or roll is dropped: a forward of (1, 0, 0) gives
  // 90 degrees.
  const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  transform().SetRotation(EulerDegrees({0, yaw + step, 0}));
}

}  // namespace ringroad
