#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/DrawnPose.h"
#include "platform/core/PlacementWatch.h"
#include "platform/physics/WorldPose.h"

class btCompoundShape;
class btRigidBody;

namespace ringroad {

class PhysicsWorld;

// How AddForce and AddTorque read their amount.
enum class ForceMode {
  Force,          // continuous, in newtons, spread over the next step
  Acceleration,   // continuous, ignoring mass
  Impulse,        // instant, in newton-seconds
  VelocityChange  // instant, ignoring mass
};

// Axes a body may not move along or turn about (world axes), combined as flags.
struct RigidbodyConstraints {
  enum : int {
    kNone = 0,
    kFreezePositionX = 1 << 1,
    kFreezePositionY = 1 << 2,
    kFreezePositionZ = 1 << 3,
    kFreezeRotationX = 1 << 4,
    kFreezeRotationY = 1 << 5,
    kFreezeRotationZ = 1 << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  };
};

// A body the physics world moves. Its colliders are those on its object and on children without
// a body of their own. After each step the world writes the body's pose to the object's
// transform; a kinematic body follows its transform instead and pushes what it meets. The plain
// fields below take effect at the next step. A moving body is drawn between its last two steps.
class Rigidbody : public Component, public DrawnPoseSource {
  RINGROAD_CLASS(Rigidbody)

 public:
  static void Reflect(ClassBuilder<Rigidbody>& reg);

  Rigidbody();
  ~Rigidbody() override;

  float mass = 1;
  float drag = 0;  // linear damping per second, as engines count it
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = RigidbodyConstraints::kNone;

  // Switches at once; both ways the body starts at rest.
  void SetKinematic(bool kinematic);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  // The velocity the body had when the last step began, which is what an impact is judged by:
  // after the step the solver has already answered the crash.
  Vector3 impactVelocity() const;
  Vector3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const Vector3& velocity);

  // Forces do nothing to a kinematic body or one outside the world.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // A push away from `position` that falls off linearly to nothing at `radius` (0: everywhere),
  // measured to the body's bounds. `upwardsModifier` lowers the point the push seems to come
  // from, so the body is lifted as well as thrown.
  void AddExplosionForce(float force, const Vector3& position, float radius,
                         float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // The Bullet body, for layers built on it such as raycast vehicles.
  btRigidBody& body() { return *body_; }
  bool inWorld() const { return inWorld_; }

  void OnEnable() override;
  void OnDisable() override;
  bool DrawnWorldPose(Vector3& position, Quaternion& rotation) const override;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  struct Settings {
    float mass = -1;
    bool kinematic = false;
    bool gravity = false;
    int constraints = -1;
    float drag = -1;
    float angularDrag = -1;
    bool operator==(const Settings&) const = default;
  };
  Settings Wanted() const;
  // Puts the plain fields and the compound into Bullet; the body is out of the world meanwhile.
  void Configure(const Vector3& gravity);
  float AppliedMass() const;

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btCompoundShape> shape_;
  std::unique_ptr<btRigidBody> body_;
  Settings applied_;
  Pose writtenPose_;                 // the pose last taken from or given to the transform
  PlacementWatch writtenPoseWatch_;  // when writtenPose_ needs working out again
  Pose previousStepPose_;            // the written pose before the last step
  Vector3 stepVelocity_{0.0f};
  bool inWorld_ = false;
  bool reshaped_ = true;  // colliders came or went since the last Configure
};

}  // namespace ringroad
