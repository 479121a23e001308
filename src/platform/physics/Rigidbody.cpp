/*
 * Turns plain fields into a configured Bullet body and passes velocities, forces and sleep
 * requests on to it. Configure copies the fields into Bullet and notes them in applied_, so the
 * fields say what is wanted and applied_ what Bullet runs with; the two may differ until the next
 * Configure. The force methods therefore look at both before acting, and scale by the mass Bullet
 * holds rather than by the field. Drawing is separate from stepping: DrawnWorldPose blends two
 * stored step poses and leaves the body alone.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderLookup.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"

namespace ringroad {
namespace {

// Bullet takes a mass of zero to mean an immovable body, so Configure keeps dynamic bodies above
// it.
constexpr float kMinimumMass = 1e-3f;
// Bullet's own thresholds put a slowly rolling body to sleep; these are closer to engines'.
constexpr float kSleepLinearSpeed = 0.1f;
constexpr float kSleepAngularSpeed = 0.1f;

// Engines damp as v / (1 + drag dt) each step, Bullet as v (1 - damping)^dt.
float BulletDamping(float drag) {
  if (drag <= 0) return 0;
  const float dt = Time::kFixedDeltaTime;
  // Solves (1 - damping)^dt = 1 / (1 + drag dt) for damping. Were dt 0.02, a drag of 1 would give
  // 1 - 1.02^-50, about 0.63.
  return std::clamp(1 - std::pow(1 + drag * dt, -1 / dt), 0.0f, 1.0f);
}

// A lone collider sitting exactly on the body can be the body's shape, which saves Bullet the
// compound's indirection in every contact.
btCollisionShape* BodyShape(btCompoundShape& compound) {
  if (compound.getNumChildShapes() != 1) return &compound;
  const btTransform& local = compound.getChildTransform(0);
  // W near 1 or -1 both mean no rotation, hence the absolute value.
  const bool centred =
      local.getOrigin().length2() < 1e-12f && btFabs(local.getRotation().getW()) > 1 - 1e-6f;
  return centred ? compound.getChildShape(0) : &compound;
}

// 1 on the axes the flags leave free; `firstFlag` is the X axis's flag, Y and Z follow it.
btVector3 FreeAxes(int constraints, int firstFlag) {
  // Shifting kFreezePositionX (2) by one gives the Y flag (4), so constraints of 4 yield (1, 0,
  // 1).
  auto free = [&](int axis) { return (constraints & (firstFlag << axis)) ? 0.0f : 1.0f; };
  return {free(0), free(1), free(2)};
}

}  // namespace

void Rigidbody::Reflect(ClassBuilder<Rigidbody>& reg) {
  // Kilograms: a body of a million tonnes or none at all is a slip, and Bullet would not cope.
  reg.Field("mass", &Rigidbody::mass).Positive(1e6);
  reg.Field("drag", &Rigidbody::drag).Range(0, 1e4);
  reg.Field("angularDrag", &Rigidbody::angularDrag).Range(0, 1e4);
  reg.Field("useGravity", &Rigidbody::useGravity);
  reg.Field("isKinematic", &Rigidbody::isKinematic);
}

// The mass and unit inertia given here only hold until Configure. shape_ is declared before body_,
// so it is built first and outlives the body that points to it.
Rigidbody::Rigidbody() : shape_(std::make_unique<btCompoundShape>()) {
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape_.get(), btVector3(1, 1, 1));
  body_ = std::make_unique<btRigidBody>(info);
  body_->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
  TagCollisionObject(*body_, *this);
}

// Defined here because the unique_ptrs need the complete Bullet types to delete them.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->Remove(*this);
}

bool Rigidbody::DrawnWorldPose(Vector3& position, Quaternion& rotation) const {
  // A kinematic body is where game code puts it each frame, and so is one moved since the step.
  if (!inWorld_ || applied_.kinematic) return false;
  // The world pose is worked out only when the watch reports a change; a transform that still
  // yields the written pose keeps being blended.
  if (!writtenPoseWatch_.Unchanged(transform()) &&
      WorldPlacement(transform()).pose != writtenPose_) {
    return false;
  }
  // Clamped so that drawing never runs past the last step. At a share of 0.25, a body that went
  // from x = 2 to x = 4 is drawn at 2.5.
  const float share = std::clamp(Time::fixedStepFraction, 0.0f, 1.0f);
  position = glm::mix(previousStepPose_.position, writtenPose_.position, share);
  rotation = glm::slerp(previousStepPose_.rotation, writtenPose_.rotation, share);
  return true;
}

void Rigidbody::SetKinematic(bool kinematic) {
  isKinematic = kinematic;
  if (world_) world_->Refresh(*this);
}

Vector3 Rigidbody::velocity() const {
  return FromBullet(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  body_->setLinearVelocity(ToBullet(velocity));
  // Bullet does not move a sleeping body, so a new velocity would go unseen without this.
  if (inWorld_) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return FromBullet(body_->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  body_->setAngularVelocity(ToBullet(velocity));
  if (inWorld_) body_->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // Checking the field as well refuses forces as soon as isKinematic is set, before Configure has
  // applied it.
  if (!inWorld_ || isKinematic || applied_.kinematic) return;
  const btVector3 f = ToBullet(force);
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass again: an acceleration of 3 on a mass of 4 becomes a force of
      // 12 and comes out as 3.
      body_->applyCentralForce(f * AppliedMass());
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body_->applyCentralImpulse(f * AppliedMass());
      break;
  }
  body_->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!inWorld_ || isKinematic || applied_.kinematic) return;
  // The modes that ignore mass scale by the inertia about the body's own axes.
  auto timesInertia = [this](const btVector3& world) {
    const btMatrix3x3& basis = body_->getWorldTransform().getBasis();
    // A vector times the matrix is the transpose times the vector, which turns world into body
    // axes.
    const btVector3 local = world * basis;
    const btVector3& inverse = body_->getInvInertiaDiagLocal();
    btVector3 scaled(0, 0, 0);
    for (int i = 0; i < 3; ++i) {
      // Dividing by the inverse multiplies by the inertia: 3 / 0.5 = 6, which Bullet scales back
      // to 3. An axis with no inverse inertia cannot turn and stays at 0.
      if (inverse[i] > 0) scaled[i] = local[i] / inverse[i];
    }
    return basis * scaled;
  };
  const btVector3 t = ToBullet(torque);
  switch (mode) {
    case ForceMode::Force:
      body_->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      body_->applyTorque(timesInertia(t));
      break;
    case ForceMode::Impulse:
      body_->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      body_->applyTorqueImpulse(timesInertia(t));
      break;
  }
  body_->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
  if (!inWorld_ || isKinematic || applied_.kinematic) return;
  btVector3 low, high;
  body_->getAabb(low, high);
  // A blast centre inside the bounds is its own nearest point, so the distance is 0 and the push
  // is at full strength.
  const Vector3 nearest = glm::clamp(position, FromBullet(low), FromBullet(high));
  const float distance = glm::length(nearest - position);
  if (radius > 0 && distance > radius) return;
  // With a force of 500, a radius of 10 and a distance of 4, the share is 0.6 and the push 300.
  const float share = radius > 0 ? 1 - distance / radius : 1;
  // Only the direction uses the lowered point; the falloff above keeps the real one.
  const Vector3 from = position - Vector3(0, upwardsModifier, 0);
  Vector3 direction = FromBullet(body_->getCenterOfMassPosition()) - from;
  const float length = glm::length(direction);
  // Straight up when the centre of mass sits on that point and gives no direction.
  direction = length > 1e-6f ? direction / length : Vector3(0, 1, 0);
  AddForce(direction * (force * share), mode);
}

void Rigidbody::Sleep() {
  if (!inWorld_ || applied_.kinematic) return;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (inWorld_) body_->activate(true);
}

bool Rigidbody::IsSleeping() const {
  return body_->getActivationState() == ISLAND_SLEEPING;
}

Rigidbody::Settings Rigidbody::Wanted() const {
  // The order must match the members of Settings.
  return {mass, isKinematic, useGravity, constraints, drag, angularDrag};
}

void Rigidbody::Configure(const Vector3& gravity) {
  const Settings wanted = Wanted();
  const bool switched = wanted.kinematic != applied_.kinematic;
  // Taken before setMassProps, which marks a massless body static; writing the flags back
  // afterwards removes that mark.
  const int flags = body_->getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  btCollisionShape* shape = BodyShape(*shape_);
  body_->setCollisionShape(shape);
  btVector3 inertia(0, 0, 0);
  if (isKinematic) {
    body_->setMassProps(0, inertia);
    body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // A kinematic body must not fall asleep, or it would stop following its transform.
    body_->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    const float m = std::max(mass, kMinimumMass);
    if (shape_->getNumChildShapes() > 0) {
      // Needs the final shape, and setMassProps below needs the result.
      shape->calculateLocalInertia(m, inertia);
    } else {
      inertia.setValue(0.4f * m, 0.4f * m, 0.4f * m);  // a ball of unit radius
    }
    body_->setMassProps(m, inertia);
    body_->setCollisionFlags(flags);
    // Forced because a plain setActivationState cannot leave DISABLE_DEACTIVATION.
    body_->forceActivationState(ACTIVE_TAG);
    body_->setDeactivationTime(0);
  }
  if (switched) {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // Bullet derives a kinematic body's velocity from the change since this transform; a stale one
    // would show up as a sudden jump.
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
  }
  // Rebuilds the world-space tensor from the inverse inertia that setMassProps has just stored.
  body_->updateInertiaTensor();
  body_->setLinearFactor(FreeAxes(constraints, RigidbodyConstraints::kFreezePositionX));
  body_->setAngularFactor(FreeAxes(constraints, RigidbodyConstraints::kFreezeRotationX));
  // Without this flag, adding the body to a Bullet world would overwrite the gravity set next, and
  // useGravity with it.
  body_->setFlags(BT_DISABLE_WORLD_GRAVITY);
  body_->setGravity(useGravity && !isKinematic ? ToBullet(gravity) : btVector3(0, 0, 0));
  body_->setDamping(BulletDamping(drag), BulletDamping(angularDrag));
  applied_ = wanted;
  reshaped_ = false;
}

float Rigidbody::AppliedMass() const {
  const float inverse = body_->getInvMass();
  // A kinematic body has an inverse mass of 0 and reports 0 here.
  return inverse > 0 ? 1 / inverse : 0;
}

Vector3 Rigidbody::impactVelocity() const {
  // The solver does not change a kinematic body's velocity, so the current one still serves.
  return applied_.kinematic ? velocity() : stepVelocity_;
}

}  // namespace ringroad
