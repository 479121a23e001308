/*
 * Owns the scene's objects and drives them through frames, from waking to freeing. A new component
 * passes from Attached through Awake and OnEnable into a start queue, and RunStarts then puts it
 * in the update lists that Frame walks. Between BeginConstruction and EndConstruction waking is
 * put off, so a whole group is built before its first hook runs. Destruction has two stages:
 * QueueDestroy marks and retires at once, and FlushDestroyed runs the last hooks and frees memory
 * at the end of the frame. Hooks can re-enter most of this, so flags are set before hooks run and
 * lists are copied or walked by index.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "platform/core/EngineClasses.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace ringroad {
namespace {

Engine* current = nullptr;
// Both counters live outside the engine and are not reset with it, so a version number remembered
// from an earlier engine does not match a later one.
std::uint64_t hierarchyChanges = 0;
std::uint64_t activationChanges = 0;

// The object and its descendants, parents first.
void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform().children()) CollectTree(child->gameObject(), out);
}

}  // namespace

Engine::Engine() {
  assert(current == nullptr && "one engine at a time");
  current = this;
  HierarchyChanged();
  Time::Reset();
  sequences_.SetFailureReport([](std::string_view message) { Log::Error(message); });
  RegisterEngineClasses();
  scenes_.active = Scene{scenes_.nextHandle++, -1, "Untitled"};
}

// Queued objects go first, then whatever is left, given as roots because DestroyNow gathers the
// descendants itself. The current engine is cleared last, since OnDisable and OnDestroy may still
// ask for Instance.
Engine::~Engine() {
  FlushDestroyed();
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (!object->transform().parent()) roots.push_back(object.get());
  }
  DestroyNow(roots, {});
  sequences_.StopAll();
  delayedCalls_.Clear();
  current = nullptr;
}

Engine& Engine::Instance() {
  assert(current && "no engine exists");
  return *current;
}

bool Engine::Exists() {
  return current != nullptr;
}

std::uint64_t Engine::hierarchyVersion() {
  return hierarchyChanges;
}

void Engine::HierarchyChanged() {
  ++hierarchyChanges;
}

// Both counters only grow, so the sum changes when either does: 5 and 2 give 7, and one more
// change of either kind gives 8. A move in the hierarchy counts because it can change what is
// active.
std::uint64_t Engine::activationVersion() {
  return hierarchyChanges + activationChanges;
}

void Engine::ActivationChanged() {
  ++activationChanges;
}

// The engine keeps the bare pointer and does not own the system, so a system must be removed
// before it is freed. Systems run in the order they were added.
void Engine::AddSystem(EngineSystem* system) {
  systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
  std::erase(systems_, system);
}

void Engine::Frame(float realSeconds) {
  Time::Advance(realSeconds);
  SceneManager::Process();
  for (EngineSystem* system : systems_) system->PollInput();

  fixedAccumulator_ += Time::deltaTime;
  // Runs as many whole steps as the saved time covers and keeps the rest for the next frame. With
  // a step of 0.02 and 0.05 saved, two steps run and 0.01 stays, which makes the fraction below
  // 0.5.
  while (fixedAccumulator_ >= Time::kFixedDeltaTime) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    for (EngineSystem* system : systems_) system->FixedStep(Time::kFixedDeltaTime);
  }
  Time::SetFixedStepFraction(fixedAccumulator_ / Time::kFixedDeltaTime);

  // Starts run before the updates, so a component gets Start before its first Update, and in the
  // same frame if it was enabled by now.
  RunStarts();
  // A disabled component keeps its place in the list and is passed over until it is live again.
  // That is why enabling it again need not add it a second time.
  for (std::size_t i = 0, n = updateList_.size(); i < n; ++i) {
    Component* component = updateList_[i];
    if (component->live_ && !component->destroyQueued_) component->Update();
  }
  delayedCalls_.RunDue();
  sequences_.Tick();
  for (std::size_t i = 0, n = lateUpdateList_.size(); i < n; ++i) {
    Component* component = lateUpdateList_[i];
    if (component->live_ && !component->destroyQueued_) component->LateUpdate();
  }
  for (EngineSystem* system : systems_) system->InverseKinematics();
  for (EngineSystem* system : systems_) system->Render();
  // Freeing waits until everything has been drawn, so the raw pointers in the update lists stay
  // good through the loops above.
  FlushDestroyed();
}

void Engine::BeginConstruction() {
  ++constructionDepth_;
}

// Only the outermost call wakes anything: with two constructions nested, the inner end takes the
// depth from 2 to 1 and returns.
void Engine::EndConstruction() {
  assert(constructionDepth_ > 0);
  if (--constructionDepth_ > 0) return;
  // The list is moved out before any hook runs, because an Awake may open a construction of its
  // own and fill it again. An object can be listed several times, once for itself and once per
  // component, which does no harm because ActivateComponent skips what is already awake and live.
  std::vector<GameObject*> built = std::move(constructed_);
  constructed_.clear();
  std::vector<Ref<GameObject>> refs(built.begin(), built.end());
  for (const Ref<GameObject>& ref : refs) {
    if (GameObject* object = ref.Get(); object && object->activeInHierarchy())
      ActivateSelf(*object);
  }
}

void Engine::SendApplicationPause(bool paused) {
  // Gathered first and called afterwards, because a hook may add or destroy objects and so change
  // the lists being walked.
  std::vector<Ref<Component>> live;
  for (const auto& object : objects_) {
    for (const auto& component : object->components()) {
      if (component->isActiveAndEnabled()) live.emplace_back(component.get());
    }
  }
  for (const Ref<Component>& ref : live) {
    if (Component* component = ref.Get()) component->OnApplicationPause(paused);
  }
}

Component* Engine::FindComponentOfClass(const ClassInfo& info) const {
  for (const auto& object : objects_) {
    for (const auto& component : object->components()) {
      if (component->class_->IsA(info) && component->isActiveAndEnabled()) return component.get();
    }
  }
  return nullptr;
}

int Engine::CountComponentsOfClass(const ClassInfo& info) const {
  int count = 0;
  for (const auto& object : objects_) {
    for (const auto& component : object->components()) {
      if (component->class_->IsA(info) && component->isActiveAndEnabled()) ++count;
    }
  }
  return count;
}

GameObject* Engine::CreateGameObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> object(
      new GameObject(std::move(name), scenes_.active.handle, objectsMade_++));
  GameObject* created = object.get();
  objects_.push_back(std::move(object));
  tags_.Add(*created);
  HierarchyChanged();
  if (parent) {
    created->transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&created->transform_);
    // A child made under an object that is going away goes with it.
    if (parent->destroyQueued_) QueueDestroy(created);
  }
  // Outside a construction nothing is woken here; components added later announce themselves
  // through Attached.
  if (constructionDepth_ > 0) constructed_.push_back(created);
  return created;
}

// A newcomer shares the fate of its object: queued for destruction with a doomed one, held back
// during construction, or woken now on an active one. On an inactive object it waits for
// ActivateTree.
void Engine::Attached(GameObject& object, Component& component) {
  HierarchyChanged();
  if (object.destroyQueued_) {
    QueueDestroy(&component);
    return;
  }
  if (constructionDepth_ > 0) {
    constructed_.push_back(&object);
  } else if (object.activeInHierarchy()) {
    // Only the newcomer: a component adding another from its Awake is not enabled mid-Awake.
    ActivateComponent(object, component);
  }
}

void Engine::ActivateSelf(GameObject& object) {
  // Awake may add components, so the list is walked by index.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    // Tested before each component, since an Awake or OnEnable may switch the object off. The
    // remaining components then stay asleep until it is activated again.
    if (!object.activeInHierarchy()) return;
    ActivateComponent(object, *object.components_[i]);
  }
}

void Engine::ActivateComponent(GameObject& object, Component& component) {
  if (component.destroyQueued_) return;
  if (!component.awoken_) {
    // Set before the call, so that activating the object again from inside Awake does not run
    // Awake twice.
    component.awoken_ = true;
    component.Awake();
  }
  // All of this is tested after Awake because Awake can change it: the component may have disabled
  // or destroyed itself, switched its object off, or already gone live by turning itself off and
  // on.
  if (component.enabled_ && !component.live_ && !component.destroyQueued_ &&
      object.activeInHierarchy()) {
    EnableComponent(component);
  }
}

// Wakes parents before children. During construction the whole tree is only noted, inactive
// members included, and EndConstruction picks out those that are active by then.
void Engine::ActivateTree(GameObject& object) {
  if (constructionDepth_ > 0) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    constructed_.insert(constructed_.end(), tree.begin(), tree.end());
    return;
  }
  Ref<GameObject> self(&object);
  ActivateSelf(object);
  if (!self.alive() || !object.activeInHierarchy()) return;
  // Hooks of one child may move or destroy its siblings, so the children are held as Refs and
  // tested again just before their turn.
  std::vector<Ref<GameObject>> children;
  for (Transform* child : object.transform().children())
    children.emplace_back(&child->gameObject());
  for (const Ref<GameObject>& ref : children) {
    GameObject* child = ref.Get();
    if (child && child->activeSelf_ && object.activeInHierarchy()) ActivateTree(*child);
  }
}

void Engine::DeactivateTree(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    // Stopped even for a component that is not live, because disabled components may run sequences
    // too. Delayed calls are left alone and keep their time.
    sequences_.Stop(component.id().Packed());
    if (component.live_) DisableComponent(component);
  }
  std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) {
    // A child switched off by itself was already inactive, and so was everything below it, so its
    // branch has no OnDisable to send.
    if (child->gameObject().activeSelf_) DeactivateTree(child->gameObject());
  }
}

void Engine::EnableComponent(Component& component) {
  // Set before the hook, so that a component disabling itself in OnEnable is seen as live and gets
  // its OnDisable. DisableComponent clears the flag first for the same reason.
  component.live_ = true;
  component.OnEnable();
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    startQueue_.emplace_back(&component);
  }
}

void Engine::DisableComponent(Component& component) {
  component.live_ = false;
  component.OnDisable();
}

// Marks and retires now but frees nothing; the pointer stays valid until FlushDestroyed. A second
// request for the same object is ignored, and an Object that is neither a GameObject nor a
// Component is not queued.
void Engine::QueueDestroy(Object* object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    if (gameObject->destroyQueued_) return;
    RetireTree(*gameObject);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    if (component->destroyQueued_) return;
    component->destroyQueued_ = true;
    ObjectTable::Instance().Retire(component->id());
    // A doomed component's sequences end now, not after one more tick this frame.
    sequences_.Stop(component->id().Packed());
  } else {
    return;
  }
  destroyQueue_.push_back(object);
}

// Marks the whole tree, though QueueDestroy queues only its root; DestroyNow gathers the
// descendants again.
void Engine::RetireTree(GameObject& object) {
  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  ObjectTable& table = ObjectTable::Instance();
  for (GameObject* member : tree) {
    member->destroyQueued_ = true;
    table.Retire(member->id());
    for (const auto& component : member->components_) {
      component->destroyQueued_ = true;
      table.Retire(component->id());
      sequences_.Stop(component->id().Packed());
    }
  }
}

void Engine::FlushDestroyed() {
  // OnDisable and OnDestroy may queue more objects, so batches are taken until a round leaves the
  // queue empty.
  while (!destroyQueue_.empty()) {
    std::vector<Object*> queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    std::vector<GameObject*> roots;
    std::vector<Component*> components;
    for (Object* object : queue) {
      if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        roots.push_back(gameObject);
      } else {
        components.push_back(static_cast<Component*>(object));
      }
    }
    DestroyNow(roots, components);
  }
}

// Works in phases over the whole batch: mark, OnDisable, OnDestroy, unlink, free. No memory of the
// batch is released before every hook has run, so hooks can still reach other members.
void Engine::DestroyNow(const std::vector<GameObject*>& roots,
                        const std::vector<Component*>& lone) {
  HierarchyChanged();
  std::unordered_set<GameObject*> dying;
  std::vector<GameObject*> order;
  for (GameObject* root : roots) {
    std::vector<GameObject*> tree;
    CollectTree(*root, tree);
    for (GameObject* member : tree) {
      // Keeps each object once. If a child was queued and then its parent, both are roots here,
      // and the child turns up again in the parent's tree.
      if (dying.insert(member).second) order.push_back(member);
    }
  }
  std::vector<Component*> components;
  for (GameObject* member : order) {
    // Repeated here because the engine's destructor passes roots that never went through
    // QueueDestroy.
    member->destroyQueued_ = true;
    for (const auto& component : member->components_) components.push_back(component.get());
  }
  for (Component* component : lone) {
    if (!dying.contains(&component->gameObject())) components.push_back(component);
  }
  ObjectTable& table = ObjectTable::Instance();
  for (Component* component : components) {
    component->destroyQueued_ = true;
    table.Retire(component->id());
  }
  for (GameObject* member : order) table.Retire(member->id());

  for (Component* component : components) {
    if (component->live_) DisableComponent(*component);
  }
  for (Component* component : components) {
    // A component that never had Awake, such as one on an object that was never active, gets no
    // OnDestroy either.
    if (component->awoken_) component->OnDestroy();
  }

  std::unordered_set<Component*> forgotten(components.begin(), components.end());
  auto isForgotten = [&forgotten](Component* c) { return forgotten.contains(c); };
  std::erase_if(updateList_, isForgotten);
  std::erase_if(lateUpdateList_, isForgotten);
  // Done after the hooks, so that calls and sequences they scheduled for these components are
  // dropped as well.
  for (Component* component : components) {
    delayedCalls_.Cancel(component->id().Packed());
    sequences_.Stop(component->id().Packed());
  }
  // Erasing the owning pointer frees the component here. One whose object is also dying is left to
  // be freed with that object.
  for (Component* component : lone) {
    if (dying.contains(&component->gameObject())) continue;
    std::erase_if(component->gameObject().components_,
                  [component](const auto& owned) { return owned.get() == component; });
  }
  for (GameObject* member : order) {
    delayedCalls_.Cancel(member->id().Packed());
    member->transform_.Detach();
    // A child a hook just added is not in this batch; it must not keep a pointer to a freed parent.
    const std::vector<Transform*> children = member->transform_.children();
    for (Transform* child : children) {
      if (!dying.contains(&child->gameObject())) child->Detach();
    }
  }
  // Taken out of the lists first, so that nothing freed is reachable while destructors run.
  tags_.Forget(dying);
  std::vector<std::unique_ptr<GameObject>> freed;
  std::erase_if(objects_, [&](std::unique_ptr<GameObject>& object) {
    if (!dying.contains(object.get())) return false;
    freed.push_back(std::move(object));
    return true;
  });
}

// The queue is moved out first, so a component enabled by another's Start waits for the next
// frame.
void Engine::RunStarts() {
  std::vector<Ref<Component>> queue = std::move(startQueue_);
  startQueue_.clear();
  for (const Ref<Component>& ref : queue) {
    Component* component = ref.Get();
    if (!component) continue;
    // Cleared even when the component is then skipped. One disabled before its Start can therefore
    // be queued again by its next OnEnable.
    component->startQueued_ = false;
    if (component->started_ || !component->isActiveAndEnabled()) continue;
    component->started_ = true;
    component->Start();
    if (component->updates_) updateList_.push_back(component);
    if (component->lateUpdates_) lateUpdateList_.push_back(component);
  }
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation) {
  if (!prefab) return nullptr;
  Engine& engine = Engine::Instance();
  // Holding back activation lets the position and rotation be set before any Awake or OnEnable can
  // read them. Inside another construction, waking waits for the outer one to end.
  engine.BeginConstruction();
  GameObject* object = prefab.build();
  if (object) {
    object->transform().SetPosition(position);
    object->transform().SetRotation(rotation);
  }
  engine.EndConstruction();
  return object;
}

GameObject* Instantiate(const Prefab& prefab) {
  return Instantiate(prefab, Vector3(0.0f), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace ringroad
