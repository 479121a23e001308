#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRaycaster.h"

namespace ringroad {

// The running engine's active vehicles that have built their raycast vehicle.
inline std::vector<VehicleController*> ActiveVehicles(const Engine& engine) {
  std::vector<VehicleController*> found;
  for (const auto& object : engine.objects()) {
    auto* vehicle = object->GetComponent<VehicleController>();
    if (vehicle && vehicle->raycastVehicle()) found.push_back(vehicle);
  }
  return found;
}

// A benchmark's baseline: a physics world's bodies, triggers and joints copied into a bare Bullet
// world that shares their shapes, with a raycast vehicle on each car holding the pedals and
// steering it had; no engine, no scripts, no AI. Each step it finds the pairs that began to touch
// and can cast as many rays as the game does, fanned out ahead of the cars, with Bullet's own ray
// test.
class BareBulletWorld {
 public:
  BareBulletWorld(PhysicsWorld& physics, const std::vector<VehicleController*>& vehicles)
      : dispatcher_(&configuration_),
        world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.setGravity(physics.dynamicsWorld().getGravity());
    std::map<const btCollisionObject*, btRigidBody*> copies;
    btCollisionObjectArray& objects = physics.dynamicsWorld().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
      if (const btRigidBody* original = btRigidBody::upcast(objects[i])) {
        copies[original] = CopyBody(*original);
      } else {
        CopyTrigger(*objects[i]);
      }
    }
    for (int i = 0; i < physics.dynamicsWorld().getNumConstraints(); ++i) {
      CopyJoint(*physics.dynamicsWorld().getConstraint(i), copies);
    }
    for (VehicleController* vehicle : vehicles) Mirror(*vehicle->raycastVehicle(), copies);
  }
  BareBulletWorld(const BareBulletWorld&) = delete;
  BareBulletWorld& operator=(const BareBulletWorld&) = delete;

  ~BareBulletWorld() {
    for (const auto& vehicle : vehicles_) world_.removeVehicle(vehicle.get());
    for (const auto& joint : joints_) world_.removeConstraint(joint.get());
    for (const auto& object : objects_) world_.removeCollisionObject(object.get());
  }

  // Each step then casts `rays` rays of `length` metres (a fraction carries over to the next).
  void CastEachStep(double rays, float length) {
    raysPerStep_ = rays;
    rayLength_ = length;
  }

  void Step() {
    world_.stepSimulation(Time::kFixedDeltaTime, 0);
    FindEntries();
    for (owedRays_ += raysPerStep_; owedRays_ >= 1 && !vehicles_.empty(); owedRays_ -= 1) {
      CastRay();
    }
  }

  std::size_t objectCount() const { return objects_.size(); }
  std::size_t vehicleCount() const { return vehicles_.size(); }
  std::size_t jointCount() const { return joints_.size(); }

 private:
  static void Add(btDiscreteDynamicsWorld& world, btCollisionObject& copy,
                  const btCollisionObject& original) {
    const btBroadphaseProxy* proxy = original.getBroadphaseHandle();
    if (btRigidBody* body = btRigidBody::upcast(&copy)) {
      world.addRigidBody(body, proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
    } else {
      world.addCollisionObject(&copy, proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
    }
  }

  btRigidBody* CopyBody(const btRigidBody& original) {
    const float inverse = original.getInvMass();
    const btVector3 inverseInertia = original.getInvInertiaDiagLocal();
    btVector3 inertia(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
      if (inverseInertia[axis] > 0) inertia[axis] = 1 / inverseInertia[axis];
    }
    auto copy = std::make_unique<btRigidBody>(
        inverse > 0 ? 1 / inverse : 0, nullptr,
        const_cast<btCollisionShape*>(original.getCollisionShape()), inertia);
    copy->setWorldTransform(original.getWorldTransform());
    copy->setCollisionFlags(original.getCollisionFlags());
    copy->setDamping(original.getLinearDamping(), original.getAngularDamping());
    copy->setLinearVelocity(original.getLinearVelocity());
    copy->setAngularVelocity(original.getAngularVelocity());
    copy->setSleepingThresholds(original.getLinearSleepingThreshold(),
                                original.getAngularSleepingThreshold());
    // Bodies the game keeps off world gravity, frozen on axes or slippery move as they do there.
    copy->setFlags(original.getFlags());
    copy->setGravity(original.getGravity());
    copy->setLinearFactor(original.getLinearFactor());
    copy->setAngularFactor(original.getAngularFactor());
    copy->setFriction(original.getFriction());
    copy->setRollingFriction(original.getRollingFriction());
    copy->setRestitution(original.getRestitution());
    copy->forceActivationState(original.getActivationState());
    btRigidBody* body = copy.get();
    Add(world_, *body, original);
    objects_.push_back(std::move(copy));
    return body;
  }

  void CopyTrigger(const btCollisionObject& original) {
    auto copy = std::make_unique<btCollisionObject>();
    copy->setCollisionShape(const_cast<btCollisionShape*>(original.getCollisionShape()));
    copy->setWorldTransform(original.getWorldTransform());
    copy->setCollisionFlags(original.getCollisionFlags());
    Add(world_, *copy, original);
    objects_.push_back(std::move(copy));
  }

  // The game's joints are all six-axis springs with locked or limited axes.
  void CopyJoint(btTypedConstraint& original,
                 const std::map<const btCollisionObject*, btRigidBody*>& copies) {
    if (original.getConstraintType() != D6_SPRING_2_CONSTRAINT_TYPE) return;
    auto& from = static_cast<btGeneric6DofSpring2Constraint&>(original);
    auto copyOf = [&](btRigidBody& body) -> btRigidBody* {
      if (&body == &btTypedConstraint::getFixedBody()) return &body;
      const auto found = copies.find(&body);
      return found == copies.end() ? nullptr : found->second;
    };
    btRigidBody* a = copyOf(from.getRigidBodyA());
    btRigidBody* b = copyOf(from.getRigidBodyB());
    if (!a || !b) return;
    auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *a, *b, from.getFrameOffsetA(), from.getFrameOffsetB(), from.getRotationOrder());
    btVector3 low, high;
    from.getLinearLowerLimit(low);
    from.getLinearUpperLimit(high);
    joint->setLinearLowerLimit(low);
    joint->setLinearUpperLimit(high);
    from.getAngularLowerLimit(low);
    from.getAngularUpperLimit(high);
    joint->setAngularLowerLimit(low);
    joint->setAngularUpperLimit(high);
    // The game reads what each joint carried, to break it.
    feedback_.push_back(std::make_unique<btJointFeedback>());
    joint->setJointFeedback(feedback_.back().get());
    world_.addConstraint(joint.get(), true);
    joints_.push_back(std::move(joint));
  }

  // The pairs that began to touch in the step, found from its manifolds as any game on Bullet
  // finds them for its pickups, triggers and crashes.
  void FindEntries() {
    touchingNow_.clear();
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
      if (manifold.getNumContacts() > 0) {
        touchingNow_.emplace_back(manifold.getBody0(), manifold.getBody1());
      }
    }
    std::sort(touchingNow_.begin(), touchingNow_.end());
    entries_.clear();
    std::set_difference(touchingNow_.begin(), touchingNow_.end(), touching_.begin(),
                        touching_.end(), std::back_inserter(entries_));
    std::swap(touching_, touchingNow_);
  }

  // The next ray of the next car's fan, from just ahead of its nose.
  void CastRay() {
    // Nine directions across the half circle ahead, as the opponents' fans spread.
    constexpr int kDirections = 9;
    const btRaycastVehicle& vehicle = *vehicles_[castCount_ % vehicles_.size()];
    const auto step = static_cast<int>((castCount_ / vehicles_.size()) % kDirections);
    const float angle = SIMD_HALF_PI * (2.0f * static_cast<float>(step) / (kDirections - 1) - 1);
    ++castCount_;
    const btTransform& chassis = vehicle.getChassisWorldTransform();
    btVector3 forward = chassis.getBasis().getColumn(2);
    forward.setY(0);
    if (forward.length2() < 1e-6f) forward.setValue(0, 0, 1);
    forward.normalize();
    const btVector3 right(forward.z(), 0, -forward.x());
    const btVector3 from = chassis.getOrigin() + forward * 2.5f + btVector3(0, 0.2f, 0);
    const btVector3 to = from + (forward * std::cos(angle) + right * std::sin(angle)) * rayLength_;
    btCollisionWorld::ClosestRayResultCallback nearest(from, to);
    world_.rayTest(from, to, nearest);
  }

  void Mirror(const btRaycastVehicle& original,
              const std::map<const btCollisionObject*, btRigidBody*>& copies) {
    btRigidBody* chassis = copies.at(original.getRigidBody());
    // Bullet's vehicle never wakes its chassis; the controller wakes it whenever it is driven.
    chassis->setActivationState(DISABLE_DEACTIVATION);
    raycasters_.push_back(std::make_unique<VehicleRaycaster>(world_, *chassis));
    btRaycastVehicle::btVehicleTuning tuning;
    auto vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, raycasters_.back().get());
    vehicle->setCoordinateSystem(0, 1, 2);
    for (int i = 0; i < original.getNumWheels(); ++i) {
      const btWheelInfo& from = original.getWheelInfo(i);
      tuning.m_suspensionStiffness = from.m_suspensionStiffness;
      tuning.m_suspensionCompression = from.m_wheelsDampingCompression;
      tuning.m_suspensionDamping = from.m_wheelsDampingRelaxation;
      tuning.m_maxSuspensionTravelCm = from.m_maxSuspensionTravelCm;
      tuning.m_frictionSlip = from.m_frictionSlip;
      tuning.m_maxSuspensionForce = from.m_maxSuspensionForce;
      btWheelInfo& to = vehicle->addWheel(from.m_chassisConnectionPointCS, from.m_wheelDirectionCS,
                                          from.m_wheelAxleCS, from.m_suspensionRestLength1,
                                          from.m_wheelsRadius, tuning, from.m_bIsFrontWheel);
      to.m_rollInfluence = from.m_rollInfluence;
      to.m_engineForce = from.m_engineForce;
      to.m_brake = from.m_brake;
      to.m_steering = from.m_steering;
    }
    world_.addVehicle(vehicle.get());
    vehicles_.push_back(std::move(vehicle));
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  std::vector<std::unique_ptr<VehicleRaycaster>> raycasters_;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles_;
  std::vector<std::unique_ptr<btJointFeedback>> feedback_;
  std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> joints_;
  using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;
  std::vector<Pair> touching_;  // sorted
  std::vector<Pair> touchingNow_;
  std::vector<Pair> entries_;
  double raysPerStep_ = 0;
  float rayLength_ = 0;
  double owedRays_ = 0;
  std::size_t castCount_ = 0;
};

}  // namespace ringroad
