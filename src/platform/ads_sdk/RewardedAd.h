#pragma once

#include <string>

#include "platform/ads_sdk/AdEvent.h"
#include "platform/ads_sdk/AdTypes.h"

namespace ringroad {

// A rewarded video for one ad unit, loaded again and again on the same object. The reward is
// earned only by a viewer who stays to the end.
class RewardedAd {
 public:
  explicit RewardedAd(std::string adUnitId);
  RewardedAd(const RewardedAd&) = delete;
  RewardedAd& operator=(const RewardedAd&) = delete;

  AdEvent<> OnAdLoaded;
  AdEvent<const AdError&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<const AdError&> OnAdFailedToShow;
  AdEvent<const Reward&> OnUserEarnedReward;
  AdEvent<> OnAdClosed;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_; }
  // A video that is not loaded, or another full-screen ad on screen, fails to show.
  void Show();

  const std::string& adUnitId() const { return adUnitId_; }

 private:
  std::string adUnitId_;
  bool loaded_ = false;
  AdLifetime lifetime_;
};

}  // namespace ringroad
