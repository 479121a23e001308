/*
 * Starts a scene load and hands its operation to the bar, which then serves both as the display
 * and as the record of the load under way. Update watches that operation and hides the panel once
 * it is done or gone.
 */
#include "platform/ui/LoadingPanel.h"

#include "platform/core/GameObject.h"

namespace ringroad {

void LoadingPanel::Reflect(ClassBuilder<LoadingPanel>& reg) {
  reg.Field("panel", &LoadingPanel::panel);
  reg.Field("bar", &LoadingPanel::bar);
}

bool LoadingPanel::Load(std::string_view sceneName) {
  return Show(SceneManager::LoadSceneAsync(sceneName));
}

bool LoadingPanel::Load(int buildIndex) {
  return Show(SceneManager::LoadSceneAsync(buildIndex));
}

bool LoadingPanel::Show(std::shared_ptr<AsyncOperation> operation) {
  // A failed start leaves the panel and the bar's earlier operation untouched.
  if (!operation) return false;
  if (bar) bar->operation = operation;
  if (panel) panel->SetActive(true);
  return true;
}

void LoadingPanel::Update() {
  if (!panel || !panel->activeSelf() || !bar) return;
  if (!bar->operation || bar->operation->isDone()) {
    bar->operation.reset();
    panel->SetActive(false);
  }
}

}  // namespace ringroad
