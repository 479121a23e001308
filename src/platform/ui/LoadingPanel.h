#pragma once

#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/LoadingBar.h"

namespace ringroad {

// A panel with a progress bar that stays on screen while a scene loads asynchronously and goes
// when the load is done. It sits on an object that survives the load, above the panel it shows.
class LoadingPanel : public Component {
  RINGROAD_CLASS(LoadingPanel)

  Ref<GameObject> panel;
  Ref<LoadingBar> bar;

  // Loads the scene asynchronously and shows its progress; false when there is no such scene.
  bool Load(std::string_view sceneName);
  bool Load(int buildIndex);
  void Update() override;
  static void Reflect(ClassBuilder<LoadingPanel>& reg);

 private:
  bool Show(std::shared_ptr<AsyncOperation> operation);
};

}  // namespace ringroad
