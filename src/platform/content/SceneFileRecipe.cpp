#include "platform/content/SceneFileRecipe.h"

#include <algorithm>

namespace ringroad {
namespace {

// Enough steps for a loading bar to move smoothly, few enough to stay quick.
constexpr std::size_t kPreloadSteps = 8;

}  // namespace

SceneRecipe SceneFileRecipe(std::shared_ptr<const SceneTemplate> scene) {
  SceneRecipe recipe;
  recipe.name = scene->name;
  const std::size_t count = scene->resources.size();
  const std::size_t steps = std::min(count, kPreloadSteps);
  for (std::size_t step = 0; step < steps; ++step) {
    recipe.preload.push_back(
        [scene, begin = count * step / steps, end = count * (step + 1) / steps] {
          for (std::size_t i = begin; i < end; ++i) scene->resources[i]->Get();
        });
  }
  recipe.build = [scene] { scene->Build(); };
  return recipe;
}

}  // namespace ringroad
