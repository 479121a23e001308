#pragma once

#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/content/SceneFileRecipe.h"
#include "platform/core/SceneManager.h"
#include "samples/SampleClasses.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

namespace ringroad {

// The game's content in the source tree with the engine's samples, as the program reads it, read
// and checked once per program.
inline GameContent& SourceContent() {
  static GameContent& content = []() -> GameContent& {
    RegisterGameClasses();
    RegisterSampleClasses();
    static GameContent loaded(RINGROAD_SOURCE_CONTENT_DIR, {SampleSceneFiles(), {}});
    return loaded;
  }();
  return content;
}

// Adds a scene file of the content to the running engine's build list; returns its build index.
inline int AddSourceScene(const std::string& file) {
  return SceneManager::AddToBuild(SceneFileRecipe(SourceContent().library().Scene(file)));
}

}  // namespace ringroad
