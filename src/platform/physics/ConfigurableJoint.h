#pragma once

#include <limits>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

class btDynamicsWorld;
class btGeneric6DofSpring2Constraint;
struct btJointFeedback;

namespace ringroad {

enum class ConfigurableJointMotion { Locked, Limited, Free };

// Holds this object's Rigidbody to `connectedBody` (or to the world when none is set) at
// `anchor`, with no linear play and per-axis angular motion about the object's own axes. When the
// force or torque the joint carries in a step exceeds its break values it breaks: the object
// hears OnJointBreak once and the joint component is destroyed. The plain fields below take effect
// at the next step; limits are in degrees.
class ConfigurableJoint : public Component {
  RINGROAD_CLASS(ConfigurableJoint)

 public:
  static void Reflect(ClassBuilder<ConfigurableJoint>& reg);

  ConfigurableJoint();
  ~ConfigurableJoint() override;

  Ref<Rigidbody> connectedBody;
  Vector3 anchor{0.0f};  // in this object's local space
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
  float lowAngularXLimit = 0;
  float highAngularXLimit = 0;
  float angularYLimit = 0;  // either way
  float angularZLimit = 0;  // either way
  float breakForce = std::numeric_limits<float>::infinity();
  float breakTorque = std::numeric_limits<float>::infinity();

  // What the joint carried in the last step, in newtons and newton-metres.
  Vector3 currentForce() const { return currentForce_; }
  Vector3 currentTorque() const { return currentTorque_; }
  bool connected() const { return constraint_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  struct Limits {
    ConfigurableJointMotion motion[3];
    float low[3];
    float high[3];
    bool operator==(const Limits&) const = default;
  };
  Limits Wanted() const;
  // Builds the constraint once both bodies are in the world; false while one is missing.
  bool Connect(btDynamicsWorld& world);
  void Disconnect(btDynamicsWorld& world);
  void ApplyLimits(const Limits& limits);
  bool Uses(const Rigidbody& body) const { return bodyA_ == &body || bodyB_ == &body; }
  // Takes up changed limits and clears what the joint carried.
  void BeginStep();
  // Reads what the step made the joint carry; true when that breaks it.
  bool MeasureBreak(float& measured);

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
  std::unique_ptr<btJointFeedback> feedback_;
  Rigidbody* bodyA_ = nullptr;
  Rigidbody* bodyB_ = nullptr;
  Limits applied_{};
  Vector3 currentForce_{0.0f};
  Vector3 currentTorque_{0.0f};
  bool broken_ = false;
};

}  // namespace ringroad
