#pragma once

#include <memory>
#include <string>

#include "platform/ads_sdk/RewardedAd.h"
#include "platform/core/Component.h"

namespace ringroad {

// Owns one rewarded video of one ad unit, made once shortly after start and loaded again after
// every close; an earned reward is paid through the game's reward routing.
class AdMob_RewardedVideoHandler : public Component {
  RINGROAD_CLASS(AdMob_RewardedVideoHandler)

 public:
  static void Reflect(ClassBuilder<AdMob_RewardedVideoHandler>& reg);

  std::string rewardAdUnitId;
  std::unique_ptr<RewardedAd> rewardedAd;
  float waitTime = 0.025f;

  void Awake() override;
  void Start() override;

  void requestAd();
  bool ShowRewardedAdmobCheck();
  bool playRewardedVideo();
  void ShowRewardedAdmob();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const AdError& error);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const AdError& error);
  void HandleUserEarnedReward(const Reward& reward);
  void HandleRewardedAdClosed();

 private:
  bool loaded() const { return rewardedAd && rewardedAd->IsLoaded(); }
  Sequence CreateAfterWait();
};

}  // namespace ringroad
