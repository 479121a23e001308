/*
 * Loads and checks the content folder in the constructor, then hands each scene to the
 * SceneManager on request. The order matters: field overrides, decoders, the vehicle generator and
 * the garage size are in the library before the first scene is read. The scene list keeps
 * BuildListFiles first and the extras after it, so an extra scene does not shift the index of
 * loader, menu or level.
 */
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
  // The game's contract with the progress keys' scene indices.
  static const std::vector<std::string> files{"loader", "menu", "level"};
  return files;
}

GameContent::GameContent(const std::filesystem::path& folder, ContentExtras extras)
    : library_(folder), sceneFiles_(BuildListFiles()) {
  sceneFiles_.insert(sceneFiles_.end(), extras.scenes.begin(), extras.scenes.end());
  for (FieldOverride& override : extras.overrides) library_.AddOverride(std::move(override));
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
  // The generator keeps a reference to vehicles_, which is declared before library_ and so
  // outlives it.
  AddVehicleGenerator(library_, vehicles_);
  library_.SetFact(std::string(kGarageSizeFact), static_cast<int>(vehicles_.vehicles.size()));
  // Scenes load by name as well as by index, so one name must mean one file.
  std::map<std::string, std::string> files;
  for (const std::string& scene : sceneFiles_) {
    // When the name is taken, emplace inserts nothing and returns the earlier entry, so the error
    // can name the file that had it first.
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
  for (const std::string& scene : sceneFiles_) {
    SceneManager::AddToBuild(SceneFileRecipe(library_.Scene(scene)));
  }
}

}  // namespace ringroad
