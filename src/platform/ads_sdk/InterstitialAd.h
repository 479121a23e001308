#pragma once

#include <string>

#include "platform/ads_sdk/AdEvent.h"
#include "platform/ads_sdk/AdTypes.h"

namespace ringroad {

// One full-screen interstitial for one ad unit: load it, then show it once.
class InterstitialAd {
 public:
  explicit InterstitialAd(std::string adUnitId);
  ~InterstitialAd();
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  AdEvent<> OnAdLoaded;
  AdEvent<const AdError&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_; }
  // Shows a loaded ad; does nothing when it is not loaded or another full-screen ad is up.
  void Show();
  void Destroy();

  const std::string& adUnitId() const { return adUnitId_; }

 private:
  std::string adUnitId_;
  bool loaded_ = false;
  bool destroyed_ = false;
  AdLifetime lifetime_;
};

}  // namespace ringroad
