#pragma once

#include "platform/core/Scene.h"

namespace ringroad {

// An open arena to drive the vehicles in: ramps, walls, loose crates, the player's car under a
// chase camera with its speed, nitro bar and drive buttons, and `opponents` AI cars hunting it.
SceneRecipe TestCourseRecipe(int opponents = 3);

}  // namespace ringroad
