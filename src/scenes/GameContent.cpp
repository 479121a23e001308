#include "scenes/GameContent.h"

#include <map>

#include "level/GameManager.h"
#include "platform/content/ContentError.h"
#include "platform/content/SceneFileRecipe.h"
#include "platform/content/StandardDecoders.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Application.h"
#include "scenes/VehicleGenerator.h"

namespace ringroad {

const std::vector<std::string>& BuildListFiles() {
  // 0 the loader, 1 the menu, 2 the level: the game's contract. The engine's sample scenes
  // follow, loadable by name.
  static const std::vector<std::string> files{"loader", "menu",     "level",
                                              "demo",   "showcase", "test-course"};
  return files;
}

GameContent::GameContent(const std::filesystem::path& folder) : library_(folder) {
  const std::filesystem::path catalogPath = folder / "vehicles.json";
  VehicleCatalogResult catalog = LoadVehicleCatalog(catalogPath.string());
  if (!catalog.ok()) throw ContentError(catalogPath.string(), "", catalog.error);
  vehicles_ = std::move(catalog.catalog);
  ads_ = LoadAdsConfig(folder / "ads.json");
  // Components made from here on start from this build's ad units.
  AdsConfig::Set(ads_);
  links_ = LoadLinks(folder / "links.json");
  Links::Set(links_);
  Application::marketWebPage = links_.marketWebPage;
  AddStandardDecoders(library_);
  AddVehicleGenerator(library_, vehicles_);
  library_.SetFact(std::string(kGarageSizeFact), static_cast<int>(vehicles_.vehicles.size()));
  // Scenes load by name as well as by index, so one name must mean one file.
  std::map<std::string, std::string> files;
  for (const std::string& scene : BuildListFiles()) {
    auto [taken, fresh] = files.emplace(library_.Scene(scene)->name, scene);
    if (!fresh) {
      throw ContentError(
          (folder / "scenes" / (scene + ".json")).string(), "/name",
          "the scene name \"" + taken->first + "\" is scenes/" + taken->second + ".json's already");
    }
  }
  for (const std::string& prefab : library_.FileNames("prefabs")) library_.Prefab(prefab);
}

void GameContent::AddScenesToBuild() {
  for (const std::string& scene : BuildListFiles()) {
    SceneManager::AddToBuild(SceneFileRecipe(library_.Scene(scene)));
  }
}

}  // namespace ringroad
