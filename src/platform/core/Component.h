#pragma once

#include <string>
#include <string_view>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Object.h"
#include "platform/time/Sequence.h"

namespace ringroad {

class GameObject;
class Transform;
class Collider;
struct Collision;

// A behaviour on a scene object. The engine calls the hooks below, named as engines name them;
// Update and LateUpdate are only called for classes that override them.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const ClassInfo& classInfo() const { return *class_; }
  std::string Describe() const override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Defined with GameObject, which every component's source includes.
  template <class T>
  T* GetComponent() const;

  // Calls a registered operation of this component by name after `seconds` of game time. The call
  // keeps its time while the object is inactive and is dropped when the component is destroyed.
  void Invoke(std::string_view operation, float seconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view operation);
  bool IsInvoking(std::string_view operation) const;

  // Sequences stop when the object leaves the active hierarchy or the component is destroyed.
  void StartSequence(Sequence sequence);
  void StopAllSequences();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnJointBreak(float) {}
  virtual void OnAnimatorIK(int) {}
  virtual void OnApplicationPause(bool) {}

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* gameObject_ = nullptr;
  const ClassInfo* class_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable called and not yet answered by OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  bool updates_ = false;
  bool lateUpdates_ = false;
};

}  // namespace ringroad
