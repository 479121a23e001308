#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ads_sdk/AdNetworkSettings.h"

namespace ringroad {

// Which ad units and placements the game asks for, and how the simulated networks behave, as
// content/ads.json sets them for this build.
struct AdsConfig {
  std::vector<std::string> bannerUnits;  // the medium rectangles use the same units
  std::vector<std::string> interstitialUnits;
  std::vector<std::string> rewardedUnits;
  std::string appOpenUnit;
  std::string secondGameId;
  bool secondTestMode = true;
  std::string secondInterstitial;
  std::string secondRewarded;
  AdNetworkSettings network;

  // What the game's ad components start from; empty until a content folder was read.
  static const AdsConfig& Current();
  static void Set(AdsConfig config);
};

// Reads and checks an ads file; throws ContentError naming the file and the JSON pointer.
AdsConfig LoadAdsConfig(const std::filesystem::path& path);

}  // namespace ringroad
