#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TagIndex.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/SequenceRunner.h"

namespace ringroad {

// The running game world: every scene object, the frame loop and the schedulers. One exists at a
// time; the program and each test make their own.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Instance();
  static bool Exists();

  // One frame of `realSeconds`, in the engine's order: scene load, input, fixed physics steps,
  // Start, Update, due calls and sequences, LateUpdate, IK, render, destruction.
  void Frame(float realSeconds);

  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);

  DelayedCalls& delayedCalls() { return delayedCalls_; }
  SequenceRunner& sequences() { return sequences_; }

  // Objects made between these calls get Awake and OnEnable together at the end, once every
  // field the builder sets is in place, as a loaded scene's objects do.
  void BeginConstruction();
  void EndConstruction();

  void SendApplicationPause(bool paused);

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // The objects of a tag in creation order, whether active or not, and including those queued
  // for destruction.
  const std::vector<GameObject*>& objectsTagged(std::string_view tag) const {
    return tags_.Tagged(tag);
  }
  // The first active, enabled component of a registered class, in creation order.
  Component* FindComponentOfClass(const ClassInfo& info) const;
  int CountComponentsOfClass(const ClassInfo& info) const;
  std::size_t updateListSize() const { return updateList_.size(); }
  // Changes whenever an object is made, re-parented or freed, or a component added or freed, in
  // any engine: caches of the scene's tree compare it instead of walking the tree.
  static std::uint64_t hierarchyVersion();
  // Changes whenever hierarchyVersion does, an object is switched on or off or an object's tag
  // changes: while it stays the same, so do every object's activeInHierarchy and each tag's
  // objects.
  static std::uint64_t activationVersion();

 private:
  friend class GameObject;
  friend class Component;
  friend class Object;
  friend class SceneManager;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject*);

  struct SceneState {
    std::vector<SceneRecipe> build;
    Scene active;
    int nextHandle = 1;
    int pendingIndex = -1;
    std::shared_ptr<AsyncOperation> pendingAsync;
    std::size_t preloadDone = 0;
    std::vector<std::function<void(const Scene&)>> loadedListeners;
  };

  GameObject* CreateGameObject(std::string name, GameObject* parent);
  void Attached(GameObject& object, Component& component);
  void ActivateSelf(GameObject& object);
  void ActivateComponent(GameObject& object, Component& component);
  void ActivateTree(GameObject& object);
  void DeactivateTree(GameObject& object);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void QueueDestroy(Object* object);
  void RetireTree(GameObject& object);
  void FlushDestroyed();
  // Sends OnDisable to all, then OnDestroy to all, then frees the objects.
  void DestroyNow(const std::vector<GameObject*>& roots, const std::vector<Component*>& components);
  void RunStarts();
  static void HierarchyChanged();
  static void ActivationChanged();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::uint64_t objectsMade_ = 0;
  TagIndex tags_;
  std::vector<Component*> updateList_;
  std::vector<Component*> lateUpdateList_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Object*> destroyQueue_;
  std::vector<GameObject*> constructed_;
  std::vector<EngineSystem*> systems_;
  int constructionDepth_ = 0;
  float fixedAccumulator_ = 0;
  DelayedCalls delayedCalls_;
  SequenceRunner sequences_;
  SceneState scenes_;
};

template <class T>
T* FindObjectOfType() {
  for (const auto& object : Engine::Instance().objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (!component->isActiveAndEnabled()) continue;
      if (T* typed = ComponentAs<T>(component.get())) return typed;
    }
  }
  return nullptr;
}

// Builds a fresh copy of a template at a world position and rotation.
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation);
GameObject* Instantiate(const Prefab& prefab);

}  // namespace ringroad
