/*
 * Lets a jointed vehicle part work loose and fall off. Hard knocks in OnCollisionEnter free one
 * rotation axis and set the joint's break limits from breakpower, which then drops for the next
 * knock. When the joint gives way, OnJointBreak counts the loss in the level and detaches the
 * part.
 */
#include "course/DetachableObject.h"

#include <algorithm>

#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collision.h"

namespace ringroad {

void DetachableObject::Reflect(ClassBuilder<DetachableObject>& reg) {
  reg.Field("joint", &DetachableObject::joint);
  reg.Field("minimumCollisionForce", &DetachableObject::minimumCollisionForce);
  reg.Field("breakpower", &DetachableObject::breakpower);
  reg.Field("angularXMotion", &DetachableObject::angularXMotion);
  reg.Field("angularYMotion", &DetachableObject::angularYMotion);
  reg.Field("angularZMotion", &DetachableObject::angularZMotion);
}

void DetachableObject::Start() {
  joint = GetComponent<ConfigurableJoint>();
  // Overrides any value the scene stored in this field.
  minimumCollisionForce = kKnockSpeed;
  if (!joint) Log::Info("DetachableObject on " + gameObject().name() + " has no ConfigurableJoint");
}

void DetachableObject::OnCollisionEnter(const Collision& collision) {
  if (glm::length(collision.relativeVelocity) <= minimumCollisionForce) return;
  ConfigurableJoint* held = joint.Get();
  if (!held) return;
  Loosen(*held);
  held->breakForce = static_cast<float>(breakpower);
  held->breakTorque = static_cast<float>(breakpower);
  // Lowered after use, so the new value serves the next knock. From 10000, successive knocks arm
  // the joint with 10000, 7500, 5000 and 2500, then stay at 2500.
  breakpower =
      std::clamp(breakpower - kBreakpowerStep, kLowestBreakpower, kHighestBreakpowerAfterAKnock);
}

void DetachableObject::Loosen(ConfigurableJoint& held) const {
  // One axis at most is freed: Z wins over X, and X over Y. With no flag set the joint's motion is
  // left alone.
  if (angularZMotion) {
    held.angularZMotion = ConfigurableJointMotion::Limited;
  } else if (angularXMotion) {
    held.angularXMotion = ConfigurableJointMotion::Limited;
  } else if (angularYMotion) {
    held.angularYMotion = ConfigurableJointMotion::Limited;
  }
}

void DetachableObject::OnJointBreak(float) {
  // Outside a level (the test course) a part still falls off; there is just no bar to lower.
  // Once the level is over (a wreck sheds every panel at once) the bar no longer counts.
  if (GameManager* level = GameManager::instance.Get(); level && !level->gameover) {
    level->vehiclesdemagecount += 1;
    if (Image* bar = level->vehiclesdemagebarfilling.Get()) {
      // Six parts take 1.0002, just enough to empty a full bar.
      bar->SetFillAmount(bar->fillAmount() - kBarPerPart);
    }
  }
  // The true keeps the part's world pose, so it drops from where it was.
  transform().SetParent(nullptr, true);
  Destroy(this);
}

}  // namespace ringroad
