#include "platform/ui/ClickEvent.h"

#include <cmath>
#include <optional>

#include "platform/core/Log.h"

namespace ringroad {
namespace {

// A bound argument as the operation's parameter wants it: whole numbers and decimals trade
// places when nothing is lost.
std::optional<Value> Convert(const Value& value, ValueType wanted) {
  if (value.type() == wanted) return value;
  if (const int* i = value.As<int>(); i && wanted == ValueType::kFloat) {
    return Value(static_cast<float>(*i));
  }
  if (const float* f = value.As<float>();
      f && wanted == ValueType::kInt && std::isfinite(*f) && std::trunc(*f) == *f) {
    return Value(static_cast<int>(*f));
  }
  return std::nullopt;
}

void Call(const BoundCall& bound) {
  Component* target = bound.target.Get();
  if (!target) return;
  const std::string& className = target->classInfo().name;
  const MethodInfo* method = target->classInfo().FindMethod(bound.operation);
  if (!method) {
    Log::Error("Button: " + className + " has no operation " + bound.operation);
    return;
  }
  const std::string path = className + "." + bound.operation;
  if (bound.arguments.size() != method->params.size()) {
    Log::Error("Button: " + path + " takes " + std::to_string(method->params.size()) +
               " arguments, not " + std::to_string(bound.arguments.size()));
    return;
  }
  std::vector<Value> arguments;
  for (std::size_t i = 0; i < bound.arguments.size(); ++i) {
    auto converted = Convert(bound.arguments[i], method->params[i]);
    if (!converted) {
      Log::Error("Button: argument " + std::to_string(i + 1) + " of " + path + " must be " +
                 ValueTypeName(method->params[i]) + ", not " + FormatValue(bound.arguments[i]));
      return;
    }
    arguments.push_back(std::move(*converted));
  }
  method->call(target, arguments);
}

}  // namespace

void ClickEvent::AddCall(Ref<Component> target, std::string operation,
                         std::vector<Value> arguments) {
  calls_.push_back({target, std::move(operation), std::move(arguments)});
}

void ClickEvent::AddListener(std::function<void()> listener) {
  listeners_.push_back(std::move(listener));
}

void ClickEvent::Invoke() const {
  // Copies, because a called operation may add to this very event.
  const std::vector<BoundCall> calls = calls_;
  const std::vector<std::function<void()>> listeners = listeners_;
  for (const BoundCall& bound : calls) Call(bound);
  for (const auto& listener : listeners) listener();
}

}  // namespace ringroad
