#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"

namespace ringroad {

// What a button does when clicked: its bound operations in order, then the engine's listeners.
class ClickEvent {
 public:
  void AddCall(Ref<Component> target, std::string operation, std::vector<Value> arguments = {});
  void AddListener(std::function<void()> listener);
  const std::vector<BoundCall>& calls() const { return calls_; }
  void SetCalls(std::vector<BoundCall> calls) { calls_ = std::move(calls); }

  // A destroyed target is skipped; an unknown operation or unfit arguments log an error.
  void Invoke() const;

 private:
  std::vector<BoundCall> calls_;
  std::vector<std::function<void()>> listeners_;
};

// Scene files and the console see a click's bound calls as a list.
template <>
struct ValueTraits<ClickEvent> {
  static constexpr ValueType kType = ValueType::kList;
  static constexpr ValueType kElementType = ValueType::kCall;
  static Value To(const ClickEvent& event) {
    Value::List list;
    for (const BoundCall& call : event.calls()) list.emplace_back(call);
    return list;
  }
  static bool From(const Value& value, ClickEvent& out) {
    const Value::List* list = value.As<Value::List>();
    if (!list) return false;
    std::vector<BoundCall> calls;
    for (const Value& item : *list) {
      const BoundCall* call = item.As<BoundCall>();
      if (!call) return false;
      calls.push_back(*call);
    }
    out.SetCalls(std::move(calls));
    return true;
  }
};

}  // namespace ringroad
