/*
 * Resolves a button's bound operations at click time: each target by its id in the ObjectTable,
 * each method by its name in the target's class. A missing target or a logged error ends only that
 * one call, so the calls after it still run.
 */
#include "platform/ui/ClickEvent.h"

#include "platform/core/Log.h"

namespace ringroad {
namespace {

void Call(const BoundCall& bound) {
  // The cast gives null for a missing object and for one that is not a Component, so both are
  // skipped silently.
  auto* target = dynamic_cast<Component*>(ObjectTable::Instance().Get(bound.target));
  if (!target) return;
  const ClassInfo& owner = target->classInfo();
  const MethodInfo* method = owner.FindMethod(bound.operation);
  if (!method) {
    Log::Error("Button: " + owner.name + " has no operation " + bound.operation);
    return;
  }
  auto result = CallOperation(owner, *method, target, bound.arguments);
  if (auto* error = std::get_if<std::string>(&result)) Log::Error("Button: " + *error);
}

}  // namespace

void ClickEvent::AddCall(Ref<Component> target, std::string operation,
                         std::vector<Value> arguments) {
  calls_.push_back({target.id(), std::move(operation), std::move(arguments)});
}

void ClickEvent::AddListener(std::function<void()> listener) {
  listeners_.push_back(std::move(listener));
}

void ClickEvent::Invoke() const {
  // Copies, because a called operation may add to this very event.
  const std::vector<BoundCall> calls = calls_;
  // Copied before the first call runs, so a listener added during this click first runs on the
  // next one.
  const std::vector<std::function<void()>> listeners = listeners_;
  for (const BoundCall& bound : calls) Call(bound);
  for (const auto& listener : listeners) listener();
}

}  // namespace ringroad
