#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"

namespace ringroad {

// A registered operation a click calls by name on a component, with the arguments it passes.
struct BoundCall {
  Ref<Component> target;
  std::string operation;
  std::vector<Value> arguments;
};

// What a button does when clicked: its bound operations in order, then the engine's listeners.
class ClickEvent {
 public:
  void AddCall(Ref<Component> target, std::string operation, std::vector<Value> arguments = {});
  void AddListener(std::function<void()> listener);
  const std::vector<BoundCall>& calls() const { return calls_; }

  // A destroyed target is skipped; an unknown operation or unfit arguments log an error.
  void Invoke() const;

 private:
  std::vector<BoundCall> calls_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace ringroad
