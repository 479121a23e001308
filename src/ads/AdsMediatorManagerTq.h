#pragma once

#include <string>
#include <vector>

#include "ads/AdMob_BannerHandler.h"
#include "ads/AdMob_InterstitialHandler.h"
#include "ads/AdMob_RewardedVideoHandler.h"
#include "ads/BannerGeometry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ringroad {

// The one way scenes ask for ads of the mobile SDK. It sets its handlers up one after another
// at start, then shows the first handler of a format whose ad is loaded and asks the others to
// load.
class AdsMediatorManagerTq : public Component {
  RINGROAD_CLASS(AdsMediatorManagerTq)

 public:
  static void Reflect(ClassBuilder<AdsMediatorManagerTq>& reg);

  static Ref<AdsMediatorManagerTq> instance;

  AdsMediatorManagerTq();

  BannerSize m_bannerSize = BannerSize::SmartBanner;
  BannerPosition m_bannerPosition = BannerPosition::Bottom;
  std::vector<std::string> bannerAdUnitIds;
  std::vector<std::string> RectbannerAdUnitIds;
  std::vector<std::string> interstitalAdUnitIds;
  std::vector<std::string> rewardAdUnitIds;
  std::vector<Ref<AdMob_BannerHandler>> bannerHandlers;
  std::vector<Ref<AdMob_BannerHandler>> RectbannerHandlers;
  std::vector<Ref<AdMob_InterstitialHandler>> interHandlers;
  std::vector<Ref<AdMob_RewardedVideoHandler>> rewardedHandlers;
  Ref<AdMob_BannerHandler> currentBannerHandler;
  Ref<AdMob_BannerHandler> currentRectBannerHandler;
  bool isSmartBannerShowing = false;
  bool isRectBannerShowing = false;

  void Awake() override;

  void showBanner();
  void hideBanner();
  void ShowRectBanner();
  void HideRectBanner();
  bool showInterstitial();
  bool playRewardedVideo();

 private:
  bool checkIfAdsNotRemoved() const;
  Sequence initializeAds();
  Sequence initialize_RectbannerAds();
  Sequence initialize_bannerAds();
  Sequence initialize_interstitialAds();
  Sequence initialize_rewardAds();
};

}  // namespace ringroad
