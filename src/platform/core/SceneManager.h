#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/Scene.h"

namespace ringroad {

class GameObject;

// Progress of an asynchronous scene load, for loading bars.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
};

// Scenes by build index (the order they were added) and by name. A load replaces every object of
// the active scene except those marked to survive; it is applied at the start of the next frame.
class SceneManager {
 public:
  static int AddToBuild(SceneRecipe recipe);
  static int sceneCountInBuildSettings();
  static int BuildIndexOf(std::string_view name);

  static bool LoadScene(int buildIndex);
  static bool LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static Scene GetActiveScene();

  // Called after every scene load, once the new scene's objects are awake.
  static void AddLoadedListener(std::function<void(const Scene&)> listener);

  // Applies a pending load; the engine calls this at the start of each frame.
  static void Process();
};

// Moves an object's root to the scene that survives every load.
void DontDestroyOnLoad(GameObject* object);

}  // namespace ringroad
