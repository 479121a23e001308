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
// A reference a prefab leaves to the scene that places it (a %Unique name or a path from the
// scene's root), resolved when the scene is compiled.
struct SceneRef {
  std::string path;
  std::string refClass;
  bool spatial = false;
  std::string origin;     // the file and pointer that wrote it, then each placement around it
  std::string prefab;     // the prefab the outermost placement so far placed
  std::string placement;  // that placement's pointer in its file
};
struct TemplateValue {
  std::variant<Value, NodeRef, TemplateCall, std::vector<TemplateValue>,
               std::shared_ptr<const LazyResource>, SceneRef>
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
  std::string generator;                      // its name, so a placement may only re-run it
  std::vector<ComponentTemplate> components;
};

// Laid out on the screen (a canvas or anything with a rect) rather than placed in the world.
bool IsUiNode(const NodeTemplate& node);

// A scene or prefab file, checked and ready to build any number of times: nodes in parent-first
// order, every class, field, value and path already known good.
struct SceneTemplate {
  std::string name;
  std::string source;
  std::vector<NodeTemplate> nodes;
  // The heavy assets, for asynchronous loads to make a step a frame ahead of the build.
  std::vector<std::shared_ptr<const LazyResource>> resources;
  // Scene-wide unique names the file defines, with their nodes, for the scene that places it.
  std::vector<std::pair<std::string, int>> uniques;
  // Each placed prefab's root node and file, for rules that name the file a fault comes from.
  std::vector<std::pair<int, std::string>> placements;
  // References left to the scene that places it; a template that has any cannot be built alone.
  std::size_t sceneRefs = 0;

  // Builds every node under `parent` (or as roots); returns the objects made, by node index.
  std::vector<GameObject*> Build(GameObject* parent = nullptr) const;
};

}  // namespace ringroad
