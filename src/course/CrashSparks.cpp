/*
 * Turns a hard collision into a spark burst and a camera shake, both scaled by the speed above
 * minimumSpeed. The two are independent, so a missing particle system still leaves the shake.
 */
#include "course/CrashSparks.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/ChaseCamera.h"

namespace ringroad {

void CrashSparks::Reflect(ClassBuilder<CrashSparks>& reg) {
  reg.Field("sparks", &CrashSparks::sparks);
  reg.Field("minimumSpeed", &CrashSparks::minimumSpeed);
  reg.Field("sparksPerSpeed", &CrashSparks::sparksPerSpeed);
  reg.Field("shakePerSpeed", &CrashSparks::shakePerSpeed);
}

void CrashSparks::OnCollisionEnter(const Collision& collision) {
  const float over = glm::length(collision.relativeVelocity) - minimumSpeed;
  // Written as a negation so that a NaN speed is rejected too.
  if (!(over > 0)) return;
  if (ParticleSystem* burst = sparks.Get()) {
    if (!collision.contacts.empty()) burst->transform().SetPosition(collision.contacts[0].point);
    // With the defaults, a 10 m/s hit is 4 over and gives 8 sparks; 40 m/s would give 68 and is
    // cut to 60.
    burst->burstCount =
        std::clamp(static_cast<int>(std::lround(over * sparksPerSpeed)), 1, kMostSparks);
    burst->Play();
  }
  if (Camera* camera = Camera::main()) {
    if (auto* chase = camera->GetComponent<ChaseCamera>()) chase->Shake(over * shakePerSpeed);
  }
}

}  // namespace ringroad
