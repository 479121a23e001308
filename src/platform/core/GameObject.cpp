/*
 * Keeps a scene object's tag, active switch and component list, and tells the running Engine when
 * they change. The static finders read the Engine's object and tag lists. An object counts as
 * active only when it and its ancestors are all switched on, which is worked out by walking the
 * parents at each call.
 */
#include "platform/core/GameObject.h"

#include <utility>

#include "platform/core/Engine.h"

namespace ringroad {

GameObject::GameObject(std::string name, int sceneHandle, std::uint64_t creationNumber)
    : transform_(*this), sceneHandle_(sceneHandle), creationNumber_(creationNumber) {
  name_ = std::move(name);
}

GameObject::~GameObject() = default;

std::string GameObject::Describe() const {
  return "GameObject '" + name_ + "'";
}

// Tries the object itself first, then, if it is a GameObject, its components in the order they
// were attached, so the first accepted one wins.
Object* PickReferenceTarget(Object* object, bool (*accepts)(Object*)) {
  if (accepts(object)) return object;
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    for (const auto& component : gameObject->components()) {
      if (accepts(component.get())) return component.get();
    }
  }
  return nullptr;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Engine::Instance().CreateGameObject(std::move(name), parent);
}

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  // The object carries its new tag before the index is told, and the old one is passed along
  // because the object no longer holds it.
  const std::string oldTag = std::exchange(tag_, std::move(tag));
  Engine::Instance().tags_.Retagged(*this, oldTag);
  Engine::ActivationChanged();
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Has to be read before the switch flips, since OnHierarchyChanged compares it with the state
  // afterwards. Switching on a child of an inactive parent gives false both times, so nothing is
  // activated.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  Engine::ActivationChanged();
  OnHierarchyChanged(wasActive);
}

void GameObject::OnHierarchyChanged(bool wasActive) {
  const bool nowActive = activeInHierarchy();
  if (wasActive == nowActive || !Engine::Exists()) return;
  Engine& engine = Engine::Instance();
  if (nowActive) {
    engine.ActivateTree(*this);
  } else {
    engine.DeactivateTree(*this);
  }
}

int GameObject::sceneHandle() const {
  const Transform* top = &transform_;
  while (top->parent()) top = top->parent();
  return top->gameObject().sceneHandle_;
}

void GameObject::Attach(std::unique_ptr<Component> component, const ClassInfo& info, bool updates,
                        bool lateUpdates) {
  component->gameObject_ = this;
  component->class_ = &info;
  component->updates_ = updates;
  component->lateUpdates_ = lateUpdates;
  component->SetName(name_);
  // Taken before the move empties the pointer; the component keeps its heap address when the
  // vector grows, so the reference holds.
  Component& attached = *component;
  components_.push_back(std::move(component));
  Engine::Instance().Attached(*this, attached);
}

GameObject* GameObject::Find(std::string_view name) {
  for (const auto& object : Engine::Instance().objects()) {
    if (!object->destroyQueued_ && object->name() == name && object->activeInHierarchy()) {
      return object.get();
    }
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* object : Engine::Instance().objectsTagged(tag)) {
    if (!object->destroyQueued_ && object->activeInHierarchy()) return object;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  for (GameObject* object : Engine::Instance().objectsTagged(tag)) {
    if (!object->destroyQueued_ && object->activeInHierarchy()) found.push_back(object);
  }
  return found;
}

}  // namespace ringroad
