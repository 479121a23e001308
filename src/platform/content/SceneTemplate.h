#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Transform.h"

namespace ringroad {

class GameObject;

// A value of a template: plain, or naming objects of the same template by node index, which a
// build turns into the objects it made.
struct TemplateValue;
struct NodeRef {
  int node = -1;  // -1: no object
};
struct ComponentRef {
  int node = -1;
  int component = -1;  // index in the node's component list
};
struct TemplateCall {
  ComponentRef target;
  std::string operation;
  std::vector<TemplateValue> arguments;
};
// An asset made on first use and shared by every build after it.
class LazyResource {
 public:
  explicit LazyResource(std::function<Value()> make) : make_(std::move(make)) {}
  const Value& Get() const;

 private:
  std::function<Value()> make_;
  mutable std::optional<Value> made_;
};
struct TemplateValue {
  std::variant<Value, NodeRef, TemplateCall, std::vector<TemplateValue>,
               std::shared_ptr<const LazyResource>>
      data;
};

struct FieldSetting {
  const FieldInfo* field = nullptr;
  TemplateValue value;
  std::string pointer;  // where in its file the value stands, for the content's own rules
};

struct ComponentTemplate {
  const ClassInfo* info = nullptr;
  bool madeByGenerator = false;  // configures the one the node's generator added
  bool enabled = true;
  std::vector<FieldSetting> fields;
  std::string pointer;
};

struct NodeTemplate {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  bool persistent = false;  // survives scene loads
  int parent = -1;          // an earlier node, or -1 for a root
  Vector3 position{0.0f};
  Vector3 rotation{0.0f};  // Euler degrees
  Vector3 scale{1.0f};
  std::function<void(GameObject&)> generate;  // C++ that builds what data cannot describe
  std::vector<ComponentTemplate> components;
};

// A scene or prefab file, checked and ready to build any number of times: nodes in parent-first
// order, every class, field, value and path already known good.
struct SceneTemplate {
  std::string name;
  std::string source;
  std::vector<NodeTemplate> nodes;
  // The heavy assets, for asynchronous loads to make a step a frame ahead of the build.
  std::vector<std::shared_ptr<const LazyResource>> resources;

  // Builds every node under `parent` (or as roots); returns the objects made, by node index.
  std::vector<GameObject*> Build(GameObject* parent = nullptr) const;
};

}  // namespace ringroad
