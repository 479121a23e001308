#pragma once

#include <memory>

#include "platform/content/SceneTemplate.h"
#include "platform/core/Scene.h"

namespace ringroad {

// A build-list entry made from a compiled scene file: asynchronous loads make its assets a share
// a frame, then the build places its objects.
SceneRecipe SceneFileRecipe(std::shared_ptr<const SceneTemplate> scene);

}  // namespace ringroad
