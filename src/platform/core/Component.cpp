/*
 * Joins a component to its object and to the engine: questions about transform, tag and activity
 * go to the GameObject, and timed work goes to the Engine. SetEnabled leads to OnEnable or
 * OnDisable through the Engine, never by calling the hook directly. Invoke and StartSequence file
 * their work under the component's packed id, and the cancel, query and stop methods use the same
 * id to find it again.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace ringroad {

Transform& Component::transform() const {
  return gameObject_->transform();
}
const std::string& Component::tag() const {
  return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
  return live_ && !destroyQueued_;
}

// The flag is stored even when no hook may run yet. Before Awake, or on an inactive object,
// Engine::ActivateComponent reads it later and decides then.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awoken_ || destroyQueued_ || !gameObject_->activeInHierarchy()) return;
  // Switched off in its own Awake, a component was never enabled, so it owes no OnDisable.
  Engine& engine = Engine::Instance();
  if (enabled && !live_) {
    engine.EnableComponent(*this);
  } else if (!enabled && live_) {
    engine.DisableComponent(*this);
  }
}

std::string Component::Describe() const {
  return (class_ ? class_->name : std::string("component")) + " on '" +
         (gameObject_ ? gameObject_->name() : std::string()) + "'";
}

void Component::Invoke(std::string_view operation, float seconds) {
  const MethodInfo* method = class_->FindMethod(operation);
  if (!method || !method->params.empty()) {
    Log::Error("Invoke: " + class_->name + " has no operation " + std::string(operation) +
               " without arguments");
    return;
  }
  // The closure holds a Ref instead of a raw pointer, since the component may be gone when the
  // call falls due. The operation is held by address, so the class's method list must not change
  // while a call is pending.
  Ref<Component> self(this);
  Engine::Instance().delayedCalls().Schedule(id().Packed(), std::string(operation), seconds,
                                             [self, method] {
                                               if (Component* due = self.Get()) {
                                                 CallOperation(due->classInfo(), *method, due, {});
                                               }
                                             });
}

void Component::CancelInvoke() {
  Engine::Instance().delayedCalls().Cancel(id().Packed());
}

void Component::CancelInvoke(std::string_view operation) {
  Engine::Instance().delayedCalls().Cancel(id().Packed(), operation);
}

bool Component::IsInvoking(std::string_view operation) const {
  return Engine::Instance().delayedCalls().IsPending(id().Packed(), operation);
}

// The sequence is filed under this component's id, which is how DeactivateTree and the destroy
// paths in Engine find and stop it.
void Component::StartSequence(Sequence sequence) {
  // Only the object's presence counts, as in engines: Awake and disabled components may start one.
  if (destroyQueued_ || !gameObject_->activeInHierarchy()) {
    Log::Error("StartSequence: " + class_->name + " on " + gameObject_->name() +
               " is not active, so the sequence does not start");
    return;
  }
  Engine::Instance().sequences().Start(id().Packed(), class_->name + " on " + gameObject_->name(),
                                       std::move(sequence));
}

void Component::StopAllSequences() {
  Engine::Instance().sequences().Stop(id().Packed());
}

}  // namespace ringroad
