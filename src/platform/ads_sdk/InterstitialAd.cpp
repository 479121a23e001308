/*
 * Asks the network for a fill, keeps the answer in one flag and spends it when the full-screen ad
 * begins. Callbacks arrive through the network's queue, perhaps after this object has gone, so
 * each carries a lifetime token and does nothing once that has expired.
 */
#include "platform/ads_sdk/InterstitialAd.h"

#include "platform/ads_sdk/FullScreenAdScreen.h"
#include "platform/ads_sdk/SimulatedAdNetwork.h"

namespace ringroad {

InterstitialAd::InterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

InterstitialAd::~InterstitialAd() = default;

void InterstitialAd::LoadAd(const AdRequest&) {
  if (destroyed_) return;
  SimulatedAdNetwork::RequestFill(
      AdFormat::kInterstitial, adUnitId_,
      [this, alive = lifetime_.token()](bool filled, const std::string& message) {
        // The token comes first, because destroyed_ cannot be read on an object that no longer
        // exists.
        if (alive.expired() || destroyed_) return;
        loaded_ = filled;
        if (filled) {
          OnAdLoaded.Raise();
        } else {
          OnAdFailedToLoad.Raise(AdError{message});
        }
      });
}

void InterstitialAd::Show() {
  if (!loaded_ || destroyed_) return;
  const auto alive = lifetime_.token();
  const bool begun =
      FullScreenAdScreen::Begin({AdFormat::kInterstitial, adUnitId_, false, [this, alive](bool) {
                                   if (!alive.expired()) OnAdClosed.Raise();
                                 }});
  if (!begun) return;
  // Spent only once the screen has accepted it; a refused ad stays loaded for another try.
  loaded_ = false;
  SimulatedAdNetwork::Post([this, alive] {
    if (!alive.expired()) OnAdOpening.Raise();
  });
}

void InterstitialAd::Destroy() {
  destroyed_ = true;
  loaded_ = false;
}

}  // namespace ringroad
