/*
 * Turns a compiled template into live game objects by walking its node list in four passes: create
 * the objects, add generated content and components, set fields, then apply the inactive and
 * persistent flags. Fields wait for the third pass because a value may refer to an object or
 * component of a later node. Pointers gathered on the way are kept in the template's own order, so
 * the indices stored in template values find the real objects.
 */
#include "platform/content/SceneTemplate.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace ringroad {
namespace {

// Both vectors run parallel to the template: components[n][c] is the instance for
// nodes[n].components[c], so neither may skip or reorder an entry.
struct Built {
  std::vector<GameObject*> objects;
  std::vector<std::vector<Component*>> components;
};

Value Materialize(const TemplateValue& value, const Built& built) {
  struct Visitor {
    const Built& built;
    Value operator()(const Value& plain) const { return plain; }
    Value operator()(const NodeRef& ref) const {
      // A negative index means no target and yields a default id.
      return ref.node < 0 ? Value(ObjectId{}) : Value(built.objects[ref.node]);
    }
    Value operator()(const TemplateCall& call) const {
      // The call stores its target's id, which needs that component to exist already; arguments
      // are converted recursively and may hold references too.
      BoundCall bound{
          built.components[call.target.node][call.target.component]->id(), call.operation, {}};
      for (const TemplateValue& argument : call.arguments) {
        bound.arguments.push_back(Materialize(argument, built));
      }
      return bound;
    }
    Value operator()(const std::vector<TemplateValue>& list) const {
      Value::List items;
      items.reserve(list.size());
      for (const TemplateValue& item : list) items.push_back(Materialize(item, built));
      return items;
    }
    Value operator()(const std::shared_ptr<const LazyResource>& resource) const {
      return resource->Get();
    }
    // A scene resolves these before it builds; a prefab holding one is never built alone.
    Value operator()(const SceneRef&) const { return Value(ObjectId{}); }
  };
  return std::visit(Visitor{built}, value.data);
}

// Compares the address of the class info, so a derived class does not match, and the first of
// several equal components wins.
Component* FindMade(GameObject& object, const ClassInfo& info) {
  for (const auto& component : object.components()) {
    if (&component->classInfo() == &info) return component.get();
  }
  return nullptr;
}

}  // namespace

bool IsUiNode(const NodeTemplate& node) {
  return std::any_of(
      node.components.begin(), node.components.end(), [](const ComponentTemplate& component) {
        return component.info->name == "RectTransform" || component.info->name == "Canvas";
      });
}

const Value& LazyResource::Get() const {
  // Runs the maker on first use only; a preload step that calls this early spares the build that
  // work.
  if (!made_) made_ = make_();
  return *made_;
}

std::vector<GameObject*> SceneTemplate::Build(GameObject* parent) const {
  Built built;
  built.objects.reserve(nodes.size());
  built.components.resize(nodes.size());
  for (const NodeTemplate& node : nodes) {
    // A parent must come before its children in nodes: a node with parent 0 reads objects[0],
    // pushed earlier in this loop.
    GameObject* object =
        GameObject::Create(node.name, node.parent < 0 ? parent : built.objects[node.parent]);
    object->SetTag(node.tag);
    object->layer = node.layer;
    Transform& transform = object->transform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(EulerDegrees(node.rotation));
    transform.SetLocalScale(node.scale);
    built.objects.push_back(object);
  }
  // Generators and components go on once every object stands, so generated children come after
  // the file's own.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    GameObject& object = *built.objects[i];
    // Must precede the component loop, which looks up what the generator made instead of creating
    // it again.
    if (nodes[i].generate) nodes[i].generate(object);
    for (const ComponentTemplate& component : nodes[i].components) {
      Component* made = component.madeByGenerator ? FindMade(object, *component.info)
                                                  : component.info->create(object);
      built.components[i].push_back(made);
    }
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    for (std::size_t c = 0; c < nodes[i].components.size(); ++c) {
      const ComponentTemplate& component = nodes[i].components[c];
      Component* made = built.components[i][c];
      for (const FieldSetting& setting : component.fields) {
        // A refused value is logged and the build carries on with the next field.
        if (!setting.field->set(made, Materialize(setting.value, built))) {
          Log::Error(source + ": " + component.info->name + "." + setting.field->name +
                     " did not take its value");
        }
      }
      if (!component.enabled) made->SetEnabled(false);
    }
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (!nodes[i].active) built.objects[i]->SetActive(false);
    // Only a root built without an outer parent persists; under a parent the flag is ignored.
    if (nodes[i].persistent && nodes[i].parent < 0 && !parent) DontDestroyOnLoad(built.objects[i]);
  }
  return built.objects;
}

}  // namespace ringroad
