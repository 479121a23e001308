/*
 * Checks that AddCoins adds to the balance in PlayerPrefs, holds the sum within the range of int,
 * and both returns and stores the result.
 */
#include "progress/Coins.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

struct CoinCase {
  std::optional<int> stored;
  int amount;
  int expected;
};

TEST(AddCoins, AddsToTheStoredBalanceAndHoldsAtTheLimits) {
  const CoinCase cases[] = {
      {std::nullopt, 50, 50},      {300, -120, 180},
      {INT_MAX - 10, 10, INT_MAX}, {INT_MAX - 10, 100000, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX}, {INT_MIN + 5, -100, INT_MIN},
      {INT_MIN, INT_MIN, INT_MIN},
  };
  for (const CoinCase& coins : cases) {
    PlayerPrefs::Close();
    // Without a stored balance the key stays unset and counting starts at 0, so adding 50 gives
    // 50.
    if (coins.stored) PlayerPrefs::SetInt(kCoins, *coins.stored);
    // INT_MAX - 10 plus 100000 would overflow an int, so INT_MAX is expected; the negative end
    // holds at INT_MIN in the same way.
    EXPECT_EQ(AddCoins(coins.amount), coins.expected) << coins.stored.value_or(0);
    EXPECT_EQ(PlayerPrefs::GetInt(kCoins), coins.expected);
  }
  PlayerPrefs::Close();
}

}  // namespace
}  // namespace ringroad
