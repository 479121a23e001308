/*
 * Loads a video through the network and shows it on the shared full-screen screen, raising its
 * events from queued callbacks and not from inside LoadAd() or Show(). Each callback holds a
 * lifetime token and stops if this object has gone.
 */
#include "platform/ads_sdk/RewardedAd.h"

#include "platform/ads_sdk/FullScreenAdScreen.h"
#include "platform/ads_sdk/SimulatedAdNetwork.h"

namespace ringroad {

RewardedAd::RewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

void RewardedAd::LoadAd(const AdRequest&) {
  SimulatedAdNetwork::RequestFill(
      AdFormat::kRewarded, adUnitId_,
      [this, alive = lifetime_.token()](bool filled, const std::string& message) {
        if (alive.expired()) return;
        loaded_ = filled;
        if (filled) {
          OnAdLoaded.Raise();
        } else {
          OnAdFailedToLoad.Raise(AdError{message});
        }
      });
}

void RewardedAd::Show() {
  const auto alive = lifetime_.token();
  // Posts the failure, so a handler that calls Show() again does not recurse into the call that
  // failed.
  const auto failToShow = [this, alive](std::string message) {
    SimulatedAdNetwork::Post([this, alive, message] {
      if (!alive.expired()) OnAdFailedToShow.Raise(AdError{message});
    });
  };
  if (!loaded_) return failToShow("the video is not loaded");
  const bool begun = FullScreenAdScreen::Begin(
      {AdFormat::kRewarded, adUnitId_, true, [this, alive](bool watchedToEnd) {
         if (alive.expired()) return;
         // The reward is raised before the close, so a close handler can already see it was
         // earned.
         if (watchedToEnd) {
           OnUserEarnedReward.Raise(Reward{"coins", 1});
         }
         OnAdClosed.Raise();
       }});
  if (!begun) return failToShow("another full-screen ad is on screen");
  // Reached only when the screen accepted the video; a refused one stays loaded.
  loaded_ = false;
  SimulatedAdNetwork::Post([this, alive] {
    if (!alive.expired()) OnAdOpening.Raise();
  });
}

}  // namespace ringroad
