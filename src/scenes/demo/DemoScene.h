#pragma once

#include "platform/core/Scene.h"

namespace ringroad {

// A short lap that shows the engine at work until the game's own scenes arrive.
SceneRecipe DemoSceneRecipe();

}  // namespace ringroad
