/*
 * Keeps the coin balance in PlayerPrefs, reading and writing it back on each change.
 */
#include "progress/Coins.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

int SaturatingAdd(int a, int b) {
  // Summed in 64 bits, where two ints cannot overflow: 2147483647 + 50 is held at 2147483647.
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

int AddCoins(int amount) {
  const int coins = SaturatingAdd(PlayerPrefs::GetInt(kCoins), amount);
  PlayerPrefs::SetInt(kCoins, coins);
  return coins;
}

}  // namespace ringroad
