/*
 * Runs the store panel: a countdown that redraws each frame, the coin balance, and three coin
 * rewards earned by watching videos. A BuyCoinPack method only notes which reward is wanted in
 * currentReward; ShowRewardedAd then asks for the video, and RewardUser pays by that same field,
 * so the choice has to be made first. The first reward pays at once, while the other two count
 * videos up to a threshold and keep their counts in the player's preferences between runs.
 */
#include "frontend/IAPPanel.h"

#include <cmath>
#include <cstdio>

#include "ads/RewardedVideoRequest.h"
#include "level/GlobalConstant.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "progress/Coins.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

// Pays its coins once threshold videos have been watched. The suffix repeats the threshold for the
// counter's text, so the two have to be changed together.
struct CountedReward {
  int threshold;
  int coins;
  const char* suffix;
};

constexpr int kReward1Coins = 200;
constexpr CountedReward kReward2{5, 2000, " / 5"};
constexpr CountedReward kReward3{10, 10000, " / 10"};

}  // namespace

void IAPPanel::Reflect(ClassBuilder<IAPPanel>& reg) {
  using P = IAPPanel;
  reg.Field("coinsText", &P::coinsText);
  reg.Field("reward1Text", &P::reward1Text);
  reg.Field("reward2Text", &P::reward2Text);
  reg.Field("reward3Text", &P::reward3Text);
  reg.Field("timerText", &P::timerText);
  reg.Field("totalTime", &P::totalTime);
  reg.Field("v2Count", &P::v2Count);
  reg.Field("v3Count", &P::v3Count);
  reg.Field("currentReward", &P::currentReward);
  reg.Method("UpdateLevelTimer", &P::UpdateLevelTimer);
  reg.Method("BuyCoinPack1", &P::BuyCoinPack1);
  reg.Method("BuyCoinPack2", &P::BuyCoinPack2);
  reg.Method("BuyCoinPack3", &P::BuyCoinPack3);
  reg.Method("ShowRewardedAd", &P::ShowRewardedAd);
  reg.Method("RewardUser", &P::RewardUser);
  reg.Method("Back", &P::Back);
  reg.Method("offerunlockalllevels", &P::offerunlockalllevels);
  reg.Method("RemoveAds", &P::RemoveAds);
  reg.Method("coinsandcar", &P::coinsandcar);
  reg.Method("coinsandjeepandtruck", &P::coinsandjeepandtruck);
  reg.Method("UnlockAllVehicles", &P::UnlockAllVehicles);
  reg.Method("UnlockAllLevels", &P::UnlockAllLevels);
  reg.Method("coinsandremoveadsandallcars", &P::coinsandremoveadsandallcars);
}

void IAPPanel::Awake() {
  totalTime = kOfferCycleSeconds;
  v2Count = PlayerPrefs::GetInt(kVideo2Count);
  v3Count = PlayerPrefs::GetInt(kVideo3Count);
}

void IAPPanel::OnEnable() {
  // Each opening starts the countdown from the full five minutes instead of carrying on from the
  // last visit.
  totalTime = kOfferCycleSeconds;
  ShowBalance(PlayerPrefs::GetInt(kCoins));
  ShowCounters();
}

void IAPPanel::Update() {
  if (totalTime > 0) {
    totalTime -= Time::deltaTime;
    UpdateLevelTimer(totalTime);
  } else {
    // The frame that ran the clock down has already drawn 00:00; this one only refills it, and the
    // text follows a frame later.
    totalTime = kOfferCycleSeconds;
  }
}

void IAPPanel::UpdateLevelTimer(float totalSeconds) {
  // The last step of the countdown usually lands a little below zero, and that is shown as zero,
  // as is a value that is not finite.
  const float t = std::isfinite(totalSeconds) ? std::max(totalSeconds, 0.0f) : 0;
  long minutes = static_cast<long>(std::floor(t / 60));
  long seconds = std::lrint(std::fmod(t, 60.0f));  // ties to even
  // Rounding can bring the seconds up to 60: 299.6 gives 4 minutes and 60 seconds, which is
  // carried over and shown as 05:00 instead of 04:60.
  if (seconds == 60) {
    seconds = 0;
    minutes += 1;
  }
  char shown[64];
  std::snprintf(shown, sizeof shown, "LIMITED TIME OFFER %02ld:%02ld", minutes, seconds);
  if (timerText) timerText->text = shown;
}

void IAPPanel::BuyCoinPack1() {
  currentReward = 1;
}

void IAPPanel::BuyCoinPack2() {
  currentReward = 2;
}

void IAPPanel::BuyCoinPack3() {
  currentReward = 3;
}

// The selected reward is paid by a watched video, through the route the store owns.
void IAPPanel::ShowRewardedAd() {
  // The route is set before the request, since it is what says which feature the video pays.
  GlobalConstant::watchvideo = GlobalConstant::kStoreRewardRoute;
  RequestRewardedVideo();
}

void IAPPanel::RewardUser() {
  if (currentReward == 1) {
    ShowBalance(AddCoins(kReward1Coins));
    return;
  }
  // A currentReward of 0, when nothing has been chosen, or any other number pays nothing and
  // leaves the counters alone.
  if (currentReward != 2 && currentReward != 3) return;
  const CountedReward& reward = currentReward == 2 ? kReward2 : kReward3;
  // Taken by reference, so the changes below reach the member that ShowCounters reads.
  int& count = currentReward == 2 ? v2Count : v3Count;
  count += 1;
  // With v2Count at 4, this video makes it 5, which pays 2000 coins and puts the count back to 0
  // before it is shown and stored.
  if (count >= reward.threshold) {
    count = 0;
    ShowBalance(AddCoins(reward.coins));
  }
  ShowCounters();
  PlayerPrefs::SetInt(currentReward == 2 ? kVideo2Count : kVideo3Count, count);
}

void IAPPanel::Back() {
  gameObject().SetActive(false);
}

void IAPPanel::offerunlockalllevels() {}
void IAPPanel::RemoveAds() {}
void IAPPanel::coinsandcar() {}
void IAPPanel::coinsandjeepandtruck() {}
void IAPPanel::UnlockAllVehicles() {}
void IAPPanel::UnlockAllLevels() {}
void IAPPanel::coinsandremoveadsandallcars() {}

void IAPPanel::ShowBalance(int coins) {
  if (coinsText) coinsText->text = std::to_string(coins);
}

void IAPPanel::ShowCounters() {
  if (reward1Text) reward1Text->text = "0 / 1";
  if (reward2Text) reward2Text->text = std::to_string(v2Count) + kReward2.suffix;
  if (reward3Text) reward3Text->text = std::to_string(v3Count) + kReward3.suffix;
}

}  // namespace ringroad
