/*
 * Ties a collider's enabled state to its place in the physics world and makes its Bullet collision
 * object. CreateObject needs shape_ built beforehand, as Bullet receives only a bare pointer to
 * it.
 */
#include "platform/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ColliderLookup.h"
#include "platform/physics/PhysicsWorld.h"

namespace ringroad {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Remove(*this);
}

bool Collider::Outdated() const {
  return isTrigger != placedTrigger_ || center != placedCenter_ || ShapeChanged();
}

void Collider::CreateObject(bool moving) {
  const int response = isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  if (isTrigger) {
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(shape_.get());
  } else {
    // Vehicles' wheel rays only stand on rigid bodies, so static ground is one.
    object_ = std::make_unique<btRigidBody>(0, nullptr, shape_.get());
  }
  // Replaces the whole flag set, including the static flag Bullet gives a body of zero mass, so a
  // moving collider is marked kinematic alone.
  object_->setCollisionFlags(response | (moving ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                : btCollisionObject::CF_STATIC_OBJECT));
  // Keeps Bullet from putting a moving collider to sleep while it rests.
  if (moving) object_->setActivationState(DISABLE_DEACTIVATION);
  TagCollisionObject(*object_, *this);
}

}  // namespace ringroad
