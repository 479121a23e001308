/*
 * Queues scene loads and applies them at one point in the frame. A request only records a build
 * index in the engine's shared scene state, so a newer request replaces one still waiting, and
 * Process does the work. A plain load runs its preload steps, teardown and build in one Process
 * call; an asynchronous one spends a call on each step and swaps scenes on the call after the
 * last. In the swap the old roots go, the new scene becomes active, its objects are built, then
 * the listeners are told.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ringroad {
namespace {

constexpr int kPersistentSceneHandle = -1;
// A scene whose teardown keeps making objects is cut off after this many passes.
constexpr int kTeardownPasses = 8;

Engine& TheEngine() {
  return Engine::Instance();
}

}  // namespace

int SceneManager::AddToBuild(SceneRecipe recipe) {
  auto& build = TheEngine().scenes_.build;
  build.push_back(std::move(recipe));
  return static_cast<int>(build.size()) - 1;
}

int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(TheEngine().scenes_.build.size());
}

// When two recipes share a name, the one added first is found.
int SceneManager::BuildIndexOf(std::string_view name) {
  const auto& build = TheEngine().scenes_.build;
  for (std::size_t i = 0; i < build.size(); ++i) {
    if (build[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool SceneManager::LoadScene(int buildIndex) {
  auto& scenes = TheEngine().scenes_;
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.build.size())) {
    Log::Error("LoadScene: no scene has build index " + std::to_string(buildIndex));
    return false;
  }
  scenes.pendingIndex = buildIndex;
  // A plain request made over a waiting asynchronous one drops its operation, so Process then runs
  // all the preload steps at once.
  scenes.pendingAsync.reset();
  return true;
}

bool SceneManager::LoadScene(std::string_view name) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("LoadScene: no scene is named " + std::string(name));
    return false;
  }
  return LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!LoadScene(buildIndex)) return nullptr;
  auto& scenes = TheEngine().scenes_;
  // LoadScene has just cleared the operation, so the new one must be set after that call.
  scenes.pendingAsync = std::make_shared<AsyncOperation>();
  scenes.preloadDone = 0;
  return scenes.pendingAsync;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("LoadSceneAsync: no scene is named " + std::string(name));
    return nullptr;
  }
  return LoadSceneAsync(index);
}

Scene SceneManager::GetActiveScene() {
  return TheEngine().scenes_.active;
}

void SceneManager::AddLoadedListener(std::function<void(const Scene&)> listener) {
  TheEngine().scenes_.loadedListeners.push_back(std::move(listener));
}

void SceneManager::Process() {
  Engine& engine = TheEngine();
  auto& scenes = engine.scenes_;
  if (scenes.pendingIndex < 0) return;
  const int index = scenes.pendingIndex;
  const SceneRecipe& recipe = scenes.build[index];
  std::shared_ptr<AsyncOperation> operation = scenes.pendingAsync;

  if (operation) {
    // One preparation step a frame keeps the loading bar moving.
    if (scenes.preloadDone < recipe.preload.size()) {
      recipe.preload[scenes.preloadDone++]();
      // The extra 1 stands for the build: with 3 steps the bar reads 0.25, 0.5 and 0.75, and gets
      // to 1 only after the build.
      operation->progress_ =
          static_cast<float>(scenes.preloadDone) / static_cast<float>(recipe.preload.size() + 1);
      return;
    }
  } else {
    for (const auto& step : recipe.preload) step();
  }
  // Cleared before teardown and build, so that a load requested by code they run stays queued for
  // the next Process call. The local copy of the operation keeps it alive until it is marked done.
  scenes.pendingIndex = -1;
  scenes.pendingAsync.reset();

  engine.FlushDestroyed();
  // Objects made by the leaving scene's OnDisable or OnDestroy leave with it, in further passes.
  for (int pass = 0; pass < kTeardownPasses; ++pass) {
    std::vector<GameObject*> leaving;
    for (const auto& object : engine.objects_) {
      if (!object->transform().parent() && object->sceneHandle_ != kPersistentSceneHandle) {
        leaving.push_back(object.get());
      }
    }
    if (leaving.empty()) break;
    engine.DestroyNow(leaving, {});
    engine.FlushDestroyed();
  }

  // Set before the build, so that code run by it gets the new scene from GetActiveScene; during
  // teardown the old one was still returned.
  scenes.active = Scene{scenes.nextHandle++, index, recipe.name};
  engine.BeginConstruction();
  if (recipe.build) recipe.build();
  engine.EndConstruction();

  if (operation) {
    operation->progress_ = 1;
    operation->done_ = true;
  }
  const Scene loaded = scenes.active;
  for (const auto& listener : scenes.loadedListeners) listener(loaded);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject& root = object->transform().root()->gameObject();
  // Teardown reads the handles of roots alone, so a mark on a child would not keep it.
  root.sceneHandle_ = kPersistentSceneHandle;
}

}  // namespace ringroad
