/*
 * Loads a rewarded video, shows it on request and pays the player when the SDK reports an earned
 * reward. A single ad object is built after a short wait and then reused: requestAd loads it again
 * after each close, or when a caller finds nothing loaded. Until the wait is over there is no ad
 * object, and the methods here treat that as not loaded.
 */
#include "ads/AdMob_RewardedVideoHandler.h"

#include "ads/RewardedAdPayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace ringroad {

void AdMob_RewardedVideoHandler::Reflect(ClassBuilder<AdMob_RewardedVideoHandler>& reg) {
  using H = AdMob_RewardedVideoHandler;
  reg.Field("rewardAdUnitId", &H::rewardAdUnitId);
  reg.Field("waitTime", &H::waitTime);
  reg.Method("requestAd", &H::requestAd);
  reg.Method("ShowRewardedAdmobCheck", &H::ShowRewardedAdmobCheck);
  reg.Method("playRewardedVideo", &H::playRewardedVideo);
  reg.Method("ShowRewardedAdmob", &H::ShowRewardedAdmob);
}

void AdMob_RewardedVideoHandler::Awake() {
  // Unconditional, unlike the interstitial handler, which asks its dontDestroyOnLoad field first.
  DontDestroyOnLoad(&gameObject());
}

void AdMob_RewardedVideoHandler::Start() {
  StartSequence(CreateAfterWait());
}

Sequence AdMob_RewardedVideoHandler::CreateAfterWait() {
  // waitTime is read when the sequence begins, but rewardAdUnitId only after the wait.
  co_await Seconds(waitTime);
  rewardedAd = std::make_unique<RewardedAd>(rewardAdUnitId);
  rewardedAd->OnAdLoaded += [this] { HandleRewardedAdLoaded(); };
  rewardedAd->OnAdFailedToLoad += [this](const AdError& e) { HandleRewardedAdFailedToLoad(e); };
  rewardedAd->OnAdOpening += [this] { HandleRewardedAdOpening(); };
  rewardedAd->OnAdFailedToShow += [this](const AdError& e) { HandleRewardedAdFailedToShow(e); };
  rewardedAd->OnUserEarnedReward += [this](const Reward& r) { HandleUserEarnedReward(r); };
  rewardedAd->OnAdClosed += [this] { HandleRewardedAdClosed(); };
  requestAd();
}

void AdMob_RewardedVideoHandler::requestAd() {
  // A call made before the ad object exists loads nothing; CreateAfterWait makes the first request
  // itself.
  if (rewardedAd) rewardedAd->LoadAd(AdRequest::Builder().Build());
  Log::Info("add requested!");
}

bool AdMob_RewardedVideoHandler::ShowRewardedAdmobCheck() {
  if (loaded()) {
    rewardedAd->Show();
    return true;
  }
  // A miss starts a load, so a later call may succeed. The mediator relies on this while it walks
  // its list.
  requestAd();
  return false;
}

bool AdMob_RewardedVideoHandler::playRewardedVideo() {
  // Unlike ShowRewardedAdmobCheck, a miss here does not ask for a load.
  if (!loaded()) return false;
  ShowRewardedAdmob();
  return true;
}

void AdMob_RewardedVideoHandler::ShowRewardedAdmob() {
  const bool wasLoaded = loaded();
  if (wasLoaded) rewardedAd->Show();
  // Requests when nothing was loaded, or when the ad still reports loaded after Show. If Show used
  // the ad up, no request is made here and the close event brings the next one.
  if (loaded() || !wasLoaded) requestAd();
}

void AdMob_RewardedVideoHandler::HandleRewardedAdLoaded() {
  Log::Info("HandleRewardedAdLoaded event received");
}

void AdMob_RewardedVideoHandler::HandleRewardedAdFailedToLoad(const AdError&) {}

void AdMob_RewardedVideoHandler::HandleRewardedAdOpening() {
  Log::Info("HandleRewardedAdOpening event received");
}

void AdMob_RewardedVideoHandler::HandleRewardedAdFailedToShow(const AdError& error) {
  Log::Info("HandleRewardedAdFailedToShow event received with message: " + gameObject().name() +
            error.GetMessage());
}

void AdMob_RewardedVideoHandler::HandleUserEarnedReward(const Reward&) {
  // Payment hangs on this event alone, so closing the video without it pays nothing. The SDK's
  // reward details are not used.
  RewardedAdPayout::Pay();
}

void AdMob_RewardedVideoHandler::HandleRewardedAdClosed() {
  Log::Info("HandleRewardedAdClosed event received");
  requestAd();
}

}  // namespace ringroad
