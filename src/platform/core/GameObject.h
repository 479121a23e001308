#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace ringroad {

class Scene;

// A scene object: a name, a tag, an active switch, a transform and its components.
class GameObject final : public Object {
 public:
  // Made in the scene that is being built, or else the active scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  ~GameObject() override;
  std::string Describe() const override;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Rises with every object made, so it orders objects as they were made.
  std::uint64_t creationNumber() const { return creationNumber_; }
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  // The scene the object belongs to: its root's.
  int sceneHandle() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // An active object by name, searched in every loaded scene.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Engine;
  friend class Transform;
  friend class SceneManager;
  friend void DontDestroyOnLoad(GameObject*);
  GameObject(std::string name, int sceneHandle, std::uint64_t creationNumber);
  void Attach(std::unique_ptr<Component> component, const ClassInfo& info, bool updates,
              bool lateUpdates);
  void OnHierarchyChanged(bool wasActive);

  Transform transform_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool destroyQueued_ = false;
  int sceneHandle_;
  std::uint64_t creationNumber_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Scene-set references may be empty; switching an empty one does nothing.
inline void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* added = component.get();
  // Only overriding classes go on the per-frame lists.
  constexpr bool updates = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  constexpr bool lateUpdates = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
  Attach(std::move(component), ClassRegistry::Instance().Ensure<T>(), updates, lateUpdates);
  return added;
}

// The component as a T, or null. Whether a class of component is a T is found out by a
// dynamic_cast only once: finds ask it of every component they pass, most of them not a T, and a
// failed dynamic_cast walks the whole ancestry of the component's type each time.
template <class T>
T* ComponentAs(Component* component) {
  if constexpr (std::is_base_of_v<Component, T>) {
    // By the class number of the type the component was made as: 0 not asked yet, 1 a T, -1 not.
    static std::vector<signed char> verdicts;
    const std::size_t number = component->classInfo().number;
    if (number >= verdicts.size()) verdicts.resize(number + 1, 0);
    signed char& verdict = verdicts[number];
    if (verdict == 0) verdict = dynamic_cast<T*>(component) ? 1 : -1;
    return verdict > 0 ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

template <class T>
T* GameObject::GetComponent() const {
  // Components queued for destruction are still found until the frame ends, as engines do.
  for (const auto& component : components_) {
    if (T* typed = ComponentAs<T>(component.get())) return typed;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (Transform* child : transform_.children()) {
    if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy()) return found;
  for (const auto& component : components_) {
    if (T* typed = ComponentAs<T>(component.get())) found.push_back(typed);
  }
  for (Transform* child : transform_.children()) {
    auto more = child->gameObject().GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

template <class T>
const ClassInfo& ClassRegistry::Ensure() {
  static_assert(std::is_same_v<typename T::ReflectedClass, T>,
                "name the class with RINGROAD_CLASS or RINGROAD_SUBCLASS");
  if (auto it = byType_.find(typeid(T)); it != byType_.end()) return *it->second;
  ClassInfo& info = Insert(std::string(T::kClassName), typeid(T));
  info.isComponent = std::is_base_of_v<Component, T>;
  using Base = typename T::ReflectedBase;
  if constexpr (!std::is_void_v<Base>) {
    static_assert(std::is_base_of_v<Base, T>, "a class inherits from the base it names");
    info.base = &Ensure<Base>();
  }
  if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                std::is_default_constructible_v<T>) {
    info.create = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
  }
  ClassBuilder<T> builder(info);
  if constexpr (requires { T::Reflect(builder); }) T::Reflect(builder);
  return info;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace ringroad
