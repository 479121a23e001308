#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace ringroad {

class RecordingComponent;

// The calls every RecordingComponent received, in order, as "Label:Hook".
struct CallLog {
  std::vector<std::string> calls;
  // Runs once, right after the named call is next recorded, so a test can act from inside a hook.
  std::map<std::string, std::function<void(RecordingComponent&)>> reactions;

  void Record(std::string call, RecordingComponent* self = nullptr) {
    calls.push_back(call);
    auto reaction = reactions.find(call);
    if (reaction == reactions.end() || !self) return;
    auto react = std::move(reaction->second);
    reactions.erase(reaction);
    react(*self);
  }
};

// Appends every lifecycle hook the engine calls on it to a shared log.
class RecordingComponent : public Component {
  RINGROAD_CLASS(RecordingComponent)

  RecordingComponent(CallLog& log, std::string label) : log_(log), label_(std::move(label)) {}

  void Awake() override { Hook("Awake"); }
  void OnEnable() override { Hook("OnEnable"); }
  void Start() override { Hook("Start"); }
  void Update() override { Hook("Update"); }
  void OnDisable() override { Hook("OnDisable"); }
  void OnDestroy() override { Hook("OnDestroy"); }

 private:
  void Hook(const char* name) { log_.Record(label_ + ":" + name, this); }
  CallLog& log_;
  std::string label_;
};

}  // namespace ringroad
