/*
 * Declares a component that is also the network's listener for initialization, loading and
 * showing, so one object both makes the requests and receives their answers. Its ids must be in
 * place before Awake, which starts initialization with them.
 */
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/video_network/VideoNetworkTypes.h"

namespace ringroad {

// The game's side of the second ad network: one interstitial and one rewarded placement, the
// fallback callers turn to when the mediator has nothing to show.
class VideoAdsNetwork : public Component,
                        public InitializationListener,
                        public LoadListener,
                        public ShowListener {
  RINGROAD_CLASS(VideoAdsNetwork)

 public:
  static void Reflect(ClassBuilder<VideoAdsNetwork>& reg);

  // Callers reach the network through this and must check Get() for null, as RequestRewardedVideo
  // does.
  static Ref<VideoAdsNetwork> Instance;

  VideoAdsNetwork();

  std::string _androidGameId;
  // The constructor replaces this default with the configured value.
  bool _testMode = true;
  std::string InterId;
  std::string RewardedId;

  void Awake() override;

  void InitializeAds();
  void LoadAd();
  void LoadRewarded();
  void ShowAd();
  void ShowRewarded();

  void OnInitializationComplete() override;
  void OnInitializationFailed(InitializationError error, const std::string& message) override;
  void OnAdsAdLoaded(const std::string& placementId) override;
  void OnAdsFailedToLoad(const std::string& placementId, LoadError error,
                         const std::string& message) override;
  void OnAdsShowFailure(const std::string& placementId, ShowError error,
                        const std::string& message) override;
  void OnAdsShowStart(const std::string& placementId) override;
  void OnAdsShowClick(const std::string& placementId) override;
  // The only callback that leads to a reward; it needs both the rewarded placement and the
  // COMPLETED state.
  void OnAdsShowComplete(const std::string& placementId, ShowCompletionState state) override;
};

}  // namespace ringroad
