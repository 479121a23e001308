/*
 * Checks the exact text of the progress keys that are composed from an index.
 */
#include "progress/ProgressKeys.h"

#include <gtest/gtest.h>

#include <functional>

namespace ringroad {
namespace {

struct ComposedKey {
  // Holds any of the composers, so one table can cover them together.
  std::function<std::string(int)> compose;
  int index;
  const char* expected;
};

TEST(ProgressKeys, ComposersJoinPrefixIndexAndSuffix) {
  const ComposedKey cases[] = {
      {ModeLevelsUnlockedKey, 0, "Mode0LevelsUnlocked"},
      {ModeLevelsUnlockedKey, 2, "Mode2LevelsUnlocked"},
      {VehicleKey, 0, "Vehicle0"},
      {VehicleKey, 5, "Vehicle5"},
      {VehicleKey, 28, "Vehicle28"},
      {AchievementClaimedKey, 1, "Achievement1Claimed"},
      {AchievementClaimedKey, 10, "Achievement10Claimed"},
      {AchievementAvailableKey, 3, "Achievement3Available"},
  };
  // The index is written in plain decimal without padding: 5 gives Vehicle5 and 28 gives
  // Vehicle28.
  for (const ComposedKey& key : cases) EXPECT_EQ(key.compose(key.index), key.expected);
}

}  // namespace
}  // namespace ringroad
