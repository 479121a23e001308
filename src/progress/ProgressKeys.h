#pragma once

#include <string>
#include <string_view>

namespace ringroad {

// Every key the game keeps in the store, spelled exactly as stored (typos included: renaming one
// would lose the player's progress).
inline constexpr std::string_view kCoins = "Coins";
inline constexpr std::string_view kMode = "Mode";
inline constexpr std::string_view kLevelNo = "LevelNo";
inline constexpr std::string_view kCurrentVehicle = "CurrentVehicle";
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kQualityLevel = "QualityLevel";
inline constexpr std::string_view kSceneno = "Sceneno";
inline constexpr std::string_view kPrivacyPolicey = "PRIVACYPOLICEY";
inline constexpr std::string_view kCoinsMode = "CoinsMode";
inline constexpr std::string_view kCarSelectionPanel = "carselectionpanel";
inline constexpr std::string_view kUnlockAll = "UnlockAll";
inline constexpr std::string_view kUnlockAllLevels = "UnlockAllLevels";
inline constexpr std::string_view kUnlockEverything = "UnlockEverything";
inline constexpr std::string_view kRemoveAds = "RemoveAds";
inline constexpr std::string_view kVideo2Count = "Video2Count";
inline constexpr std::string_view kVideo3Count = "Video3Count";
inline constexpr std::string_view kGameTime = "GameTime";
inline constexpr std::string_view kWatchAdCount = "watchadcount";
inline constexpr std::string_view kRateUsConter = "RATEUSCONTER";
inline constexpr std::string_view kRateUs = "Rate US";

// Values of `Mode`: the levels, free roam, and a level started straight from the mode panel.
inline constexpr int kLevelsMode = 0;
inline constexpr int kFreeRoamMode = 1;
inline constexpr int kDirectLevelMode = 2;
// Scenes by build index, as `Sceneno` records where the player is.
inline constexpr int kLoaderScene = 0;
inline constexpr int kMenuScene = 1;
inline constexpr int kLevelScene = 2;
// Level indices: 0 to 14 the levels, 15 the free-roam world.
inline constexpr int kLastLevel = 14;
inline constexpr int kFreeRoamLevel = 15;
inline constexpr int kLevelCount = kLastLevel + 1;
inline constexpr int kLevelIndexCount = kFreeRoamLevel + 1;

// "Mode0LevelsUnlocked": the highest playable level index of mode m.
std::string ModeLevelsUnlockedKey(int m);
// "Vehicle5": nonzero when vehicle n is owned.
std::string VehicleKey(int n);
// "Achievement1Claimed"
std::string AchievementClaimedKey(int i);
// "Achievement1Available"
std::string AchievementAvailableKey(int i);

}  // namespace ringroad
