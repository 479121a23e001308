/*
 * Pins a body's anchor to another body or to the world with a Bullet six-axis constraint, and
 * measures what that constraint carries. Connect builds it from the bodies' current poses,
 * BeginStep must run before the simulation step and MeasureBreak after it, and Disconnect takes it
 * down. The feedback structure is shared between them: Bullet writes it during the step, and it
 * outlives single constraints.
 */
#include "platform/physics/ConfigurableJoint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace ringroad {

void ConfigurableJoint::Reflect(ClassBuilder<ConfigurableJoint>& reg) {
  reg.Field("connectedBody", &ConfigurableJoint::connectedBody);
  reg.Field("breakForce", &ConfigurableJoint::breakForce);
  reg.Field("breakTorque", &ConfigurableJoint::breakTorque);
  reg.Field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit);
  reg.Field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit);
  reg.Field("angularYLimit", &ConfigurableJoint::angularYLimit);
  reg.Field("angularZLimit", &ConfigurableJoint::angularZLimit);
}

ConfigurableJoint::ConfigurableJoint() : feedback_(std::make_unique<btJointFeedback>()) {}

ConfigurableJoint::~ConfigurableJoint() = default;

void ConfigurableJoint::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void ConfigurableJoint::OnDisable() {
  if (world_) world_->Remove(*this);
}

// The Y and Z limits are mirrored: an angularYLimit of 30 becomes the range -30 to 30, while X
// keeps its separate ends.
ConfigurableJoint::Limits ConfigurableJoint::Wanted() const {
  return {{angularXMotion, angularYMotion, angularZMotion},
          {lowAngularXLimit, -angularYLimit, -angularZLimit},
          {highAngularXLimit, angularYLimit, angularZLimit}};
}

bool ConfigurableJoint::Connect(btDynamicsWorld& world) {
  if (broken_) return false;
  Rigidbody* own = GetComponent<Rigidbody>();
  if (!own || !own->inWorld()) return false;
  Rigidbody* other = connectedBody.Get();
  // A reference with an id but no live body in the world means the partner is missing, so this
  // fails rather than pinning the joint to the world as an empty reference does.
  if (other == own || (connectedBody.id() && (!other || !other->inWorld()))) return false;

  btTransform frameA = btTransform::getIdentity();
  // Bullet transforms carry no scale, so it is applied here: an anchor at x = 1 on an object
  // scaled by 2 sits 2 from the body's origin.
  frameA.setOrigin(ToBullet(anchor * WorldPlacement(transform()).scale));
  btRigidBody& b = other ? other->body() : btTypedConstraint::getFixedBody();
  // The same anchor frame seen from the other body, so the joint starts without error and its
  // angles count from the pose held now.
  const btTransform frameB =
      b.getWorldTransform().inverse() * (own->body().getWorldTransform() * frameA);
  constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(own->body(), b, frameA, frameB);
  constraint_->setLinearLowerLimit(btVector3(0, 0, 0));
  constraint_->setLinearUpperLimit(btVector3(0, 0, 0));
  ApplyLimits(Wanted());
  constraint_->setJointFeedback(feedback_.get());
  // The flag turns off collisions between the two joined bodies.
  world.addConstraint(constraint_.get(), true);
  bodyA_ = own;
  bodyB_ = other;
  return true;
}

void ConfigurableJoint::Disconnect(btDynamicsWorld& world) {
  if (!constraint_) return;
  // The world keeps a plain pointer to the constraint, so it has to let go before the constraint
  // is destroyed.
  world.removeConstraint(constraint_.get());
  constraint_.reset();
  bodyA_ = bodyB_ = nullptr;
  currentForce_ = currentTorque_ = Vector3(0.0f);
}

void ConfigurableJoint::ApplyLimits(const Limits& limits) {
  btVector3 low, high;
  for (int axis = 0; axis < 3; ++axis) {
    switch (limits.motion[axis]) {
      case ConfigurableJointMotion::Locked:
        low[axis] = high[axis] = 0;
        break;
      case ConfigurableJointMotion::Limited:
        low[axis] = glm::radians(limits.low[axis]);
        high[axis] = glm::radians(limits.high[axis]);
        break;
      case ConfigurableJointMotion::Free:
        low[axis] = 1;  // a lower limit above the upper one frees the axis
        high[axis] = -1;
        break;
    }
  }
  constraint_->setAngularLowerLimit(low);
  constraint_->setAngularUpperLimit(high);
  // Bullet does not solve sleeping bodies, so new limits would go unnoticed until something else
  // woke them.
  constraint_->getRigidBodyA().activate(true);
  constraint_->getRigidBodyB().activate(true);
  applied_ = limits;
}

void ConfigurableJoint::BeginStep() {
  if (!constraint_) return;
  // Applying only real changes lets resting bodies fall asleep, since ApplyLimits wakes both.
  if (Wanted() != applied_) ApplyLimits(Wanted());
  feedback_->m_appliedForceBodyA.setZero();
  feedback_->m_appliedTorqueBodyA.setZero();
  feedback_->m_appliedForceBodyB.setZero();
  feedback_->m_appliedTorqueBodyB.setZero();
}

bool ConfigurableJoint::MeasureBreak(float& measured) {
  if (!constraint_) return false;
  const btVector3 force = feedback_->m_appliedForceBodyA;
  // Bullet counts the anchor force's lever about the body's centre as torque; the joint's own
  // angular rows carry only the rest.
  const btVector3 arm =
      bodyA_->body().getWorldTransform().getBasis() * constraint_->getFrameOffsetA().getOrigin();
  // With an arm of (2, 0, 0) and a force of (0, 10, 0) the lever part is (0, 0, 20); a total of
  // (0, 0, 25) leaves 5 for the joint.
  const btVector3 torque = feedback_->m_appliedTorqueBodyA - arm.cross(force);
  currentForce_ = FromBullet(force);
  currentTorque_ = FromBullet(torque);
  // Force is judged before torque, so it is the one reported when both are exceeded. The default
  // of infinity is never exceeded.
  if (force.length() > breakForce) {
    measured = force.length();
    return true;
  }
  if (torque.length() > breakTorque) {
    measured = torque.length();
    return true;
  }
  return false;
}

}  // namespace ringroad
