/*
 * Builds the store keys that carry a number, written in plain decimal without padding, so changing
 * a format loses sight of saved values.
 */
#include "progress/ProgressKeys.h"

namespace ringroad {

std::string ModeLevelsUnlockedKey(int m) {
  return "Mode" + std::to_string(m) + "LevelsUnlocked";
}
std::string VehicleKey(int n) {
  return "Vehicle" + std::to_string(n);
}
std::string AchievementClaimedKey(int i) {
  return "Achievement" + std::to_string(i) + "Claimed";
}

std::string AchievementAvailableKey(int i) {
  return "Achievement" + std::to_string(i) + "Available";
}

}  // namespace ringroad
