#pragma once

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/LoadingPanel.h"

namespace ringroad {

// Loads a scene in the background behind the loading bar, when the scene has one.
inline void LoadSceneBehindBar(int buildIndex) {
  if (LoadingPanel* loading = FindObjectOfType<LoadingPanel>();
      loading && loading->Load(buildIndex)) {
    return;
  }
  SceneManager::LoadSceneAsync(buildIndex);
}

}  // namespace ringroad
