#include "progress/Coins.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

int AddCoins(int amount) {
  const std::int64_t sum = std::int64_t{PlayerPrefs::GetInt(kCoins)} + amount;
  const int coins = static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max()));
  PlayerPrefs::SetInt(kCoins, coins);
  return coins;
}

}  // namespace ringroad
