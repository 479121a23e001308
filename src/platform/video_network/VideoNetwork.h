#pragma once

#include <string>

#include "platform/video_network/VideoNetworkTypes.h"

namespace ringroad {

// The second ad network: initialised once with the game's identifier, then placements are
// loaded and shown with listeners. Placements are declared as the network's dashboard would
// hold them; a rewarded one may be skipped by its viewer. Answers arrive on the main loop.
class VideoNetwork {
 public:
  static void DeclarePlacement(const std::string& placementId, bool rewarded);

  static void Initialize(const std::string& gameId, bool testMode,
                         InitializationListener* listener);
  static bool isInitialized();
  static bool testMode();

  static void Load(const std::string& placementId, LoadListener* listener);
  static bool IsLoaded(const std::string& placementId);
  static void Show(const std::string& placementId, ShowListener* listener);

  static void Reset();
};

}  // namespace ringroad
