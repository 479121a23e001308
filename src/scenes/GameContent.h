#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ads/AdsConfig.h"
#include "platform/content/ContentLibrary.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "services/Links.h"

namespace ringroad {

// The game's scene files by build index: 0 the loader, 1 the menu, 2 the level.
const std::vector<std::string>& BuildListFiles();

// What the program adds to the game's own content: scenes after the build list (the engine's
// samples) and field values of its command line.
struct ContentExtras {
  std::vector<std::string> scenes;
  std::vector<FieldOverride> overrides;
};

// Everything the game reads from its content folder, checked before any scene runs: the vehicle
// catalogue, the ads and links files, every scene of the build list and every prefab. Throws
// ContentError at the first fault, naming the file and where in it.
class GameContent {
 public:
  explicit GameContent(const std::filesystem::path& folder, ContentExtras extras = {});
  GameContent(const GameContent&) = delete;
  GameContent& operator=(const GameContent&) = delete;

  ContentLibrary& library() { return library_; }
  const VehicleCatalog& vehicles() const { return vehicles_; }
  const AdsConfig& ads() const { return ads_; }
  const Links& links() const { return links_; }
  int sceneCount() const { return static_cast<int>(sceneFiles_.size()); }
  int prefabCount() const { return static_cast<int>(library_.FileNames("prefabs").size()); }

  // Adds the build list's scenes, then the extra ones, to the running engine's scene manager.
  void AddScenesToBuild();

 private:
  VehicleCatalog vehicles_;
  AdsConfig ads_;
  Links links_;
  ContentLibrary library_;
  std::vector<std::string> sceneFiles_;
};

}  // namespace ringroad
