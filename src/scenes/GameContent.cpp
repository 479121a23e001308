#include "scenes/GameContent.h"

#include "platform/content/ContentError.h"
#include "platform/content/SceneFileRecipe.h"
#include "platform/content/StandardDecoders.h"
#include "platform/core/SceneManager.h"
#include "scenes/VehicleGenerator.h"

namespace ringroad {

const std::vector<std::string>& BuildListFiles() {
  // Scripts start in scene 0, the window in the showcase until the game's own scenes arrive.
  static const std::vector<std::string> files{"demo", "showcase", "test-course"};
  return files;
}

GameContent::GameContent(const std::filesystem::path& folder) : library_(folder) {
  const std::filesystem::path catalogPath = folder / "vehicles.json";
  VehicleCatalogResult catalog = LoadVehicleCatalog(catalogPath.string());
  if (!catalog.ok()) throw ContentError(catalogPath.string(), "", catalog.error);
  vehicles_ = std::move(catalog.catalog);
  AddStandardDecoders(library_);
  AddVehicleGenerator(library_, vehicles_);
  for (const std::string& scene : BuildListFiles()) library_.Scene(scene);
  for (const std::string& prefab : library_.FileNames("prefabs")) library_.Prefab(prefab);
}

void GameContent::AddScenesToBuild() {
  for (const std::string& scene : BuildListFiles()) {
    SceneManager::AddToBuild(SceneFileRecipe(library_.Scene(scene)));
  }
}

}  // namespace ringroad
