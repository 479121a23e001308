/*
 * Turns a hard enough collision into a one-time switching on of other objects. OnCollisionEnter
 * tests the `fired` latch, the speed and then the tag, so a hit that fails one of them leaves the
 * latch open for a later hit.
 */
#include "platform/physics/ActivateOnImpact.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace ringroad {

void ActivateOnImpact::Reflect(ClassBuilder<ActivateOnImpact>& reg) {
  reg.Field("targets", &ActivateOnImpact::targets);
  reg.Field("minimumSpeed", &ActivateOnImpact::minimumSpeed);
  reg.Field("byTag", &ActivateOnImpact::byTag);
  reg.Field("fired", &ActivateOnImpact::fired);
}

void ActivateOnImpact::OnCollisionEnter(const Collision& collision) {
  // Written as a negation so that a NaN speed is refused too.
  if (fired || !(glm::length(collision.relativeVelocity) >= minimumSpeed)) return;
  const Collider* other =
      collision.contacts.empty() ? collision.collider : collision.contacts.front().otherCollider;
  if (!byTag.empty() && (!other || !other->tag().starts_with(byTag))) return;
  fired = true;
  for (const Ref<GameObject>& target : targets) SetActive(target, true);
}

}  // namespace ringroad
