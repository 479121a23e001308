#pragma once

#include "platform/core/Scene.h"

namespace ringroad {

// A stand-in scene that shows the renderer, the UI and the audio before the game's scenes exist.
SceneRecipe ShowcaseSceneRecipe();

}  // namespace ringroad
