/*
 * Keeps two integers in PlayerPrefs, the day of the last claim and the length of the row, and
 * derives what the panel shows from them. OnEnable reads them to set the button and the text;
 * Claim checks the day again, stores both and then tells the listener.
 */
#include "platform/daily_rewards/DailyRewards.h"

#include <ctime>

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ringroad {
namespace {

// The panel's own keys in the store, apart from the game's.
constexpr std::string_view kLastClaimDay = "DailyRewardsLastDay";
constexpr std::string_view kDaysInRow = "DailyRewardsDaysInRow";

}  // namespace

void DailyRewards::Reflect(ClassBuilder<DailyRewards>& reg) {
  reg.Field("prizes", &DailyRewards::prizes);
  reg.Field("unit", &DailyRewards::unit);
  reg.Field("prizeText", &DailyRewards::prizeText);
  reg.Field("claimButton", &DailyRewards::claimButton);
  reg.Method("Claim", &DailyRewards::Claim);
}

long DailyRewards::Today() const {
  if (today) return today();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The local date counted as days, so a day changes at the player's midnight.
  return static_cast<long>((now + local.tm_gmtoff) / 86400);
}

int DailyRewards::DayInRow() const {
  // A last claim on any day but yesterday, today included, gives 0. With the last claim on day 100
  // and a stored count of 3, day 101 gives 3 and day 102 gives 0.
  const bool yesterday = PlayerPrefs::GetInt(kLastClaimDay) == Today() - 1;
  return yesterday ? PlayerPrefs::GetInt(kDaysInRow) : 0;
}

void DailyRewards::OnEnable() {
  const bool claimedToday = PlayerPrefs::GetInt(kLastClaimDay) == Today();
  SetActive(claimButton, !claimedToday && !prizes.empty());
  if (!prizeText) return;
  if (prizes.empty() || claimedToday) {
    prizeText->text = "Come back tomorrow for the next prize";
    return;
  }
  // The list wraps: with 7 prizes, a count of 7 gives index 0 and shows "Day 1" again.
  const auto day = static_cast<std::size_t>(DayInRow()) % prizes.size();
  prizeText->text =
      "Day " + std::to_string(day + 1) + ": " + std::to_string(prizes[day]) + " " + unit;
}

void DailyRewards::Claim() {
  if (prizes.empty() || PlayerPrefs::GetInt(kLastClaimDay) == Today()) return;
  // Read before the writes below: once the last claim day is today, DayInRow returns 0.
  const int inRow = DayInRow();
  const int amount = prizes[static_cast<std::size_t>(inRow) % prizes.size()];
  PlayerPrefs::SetInt(kLastClaimDay, static_cast<int>(Today()));
  PlayerPrefs::SetInt(kDaysInRow, inRow + 1);
  SetActive(claimButton, false);
  if (prizeText) prizeText->text = "Come back tomorrow for the next prize";
  if (onClaimed) onClaimed(unit, amount);
}

}  // namespace ringroad
