/*
 * Drives the second network through its asynchronous calls, passing this object as the listener
 * for each. Awake starts initialization, its success callback requests both placements, and the
 * show methods then play them by id. Results come back through the OnAds callbacks, most of which
 * only log; a completed rewarded video also pays the player and requests the next one. It shares a
 * flag with AppOpenAdManager to hold back the app-open ad.
 */
#include "ads/VideoAdsNetwork.h"

#include "ads/AdsConfig.h"
#include "ads/AppOpenAdManager.h"
#include "ads/RewardedAdPayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/video_network/VideoNetwork.h"

namespace ringroad {

Ref<VideoAdsNetwork> VideoAdsNetwork::Instance;

VideoAdsNetwork::VideoAdsNetwork()
    : _androidGameId(AdsConfig::Current().secondGameId),
      _testMode(AdsConfig::Current().secondTestMode),
      InterId(AdsConfig::Current().secondInterstitial),
      RewardedId(AdsConfig::Current().secondRewarded) {}

void VideoAdsNetwork::Reflect(ClassBuilder<VideoAdsNetwork>& reg) {
  using V = VideoAdsNetwork;
  reg.StaticField("Instance", &V::Instance);
  reg.Field("_androidGameId", &V::_androidGameId);
  reg.Field("_testMode", &V::_testMode);
  reg.Field("InterId", &V::InterId);
  reg.Field("RewardedId", &V::RewardedId);
  reg.Method("InitializeAds", &V::InitializeAds);
  reg.Method("LoadAd", &V::LoadAd);
  reg.Method("LoadRewarded", &V::LoadRewarded);
  reg.Method("ShowAd", &V::ShowAd);
  reg.Method("ShowRewarded", &V::ShowRewarded);
}

void VideoAdsNetwork::Awake() {
  // The object outlives scene changes, because the network is given `this` as its listener and may
  // answer in a later scene.
  DontDestroyOnLoad(&gameObject());
  // A live earlier instance keeps its place; Instance is taken over only when it refers to nothing
  // alive.
  if (!Instance.alive()) Instance = this;
  InitializeAds();
}

void VideoAdsNetwork::InitializeAds() {
  VideoNetwork::Initialize(_androidGameId, _testMode, this);
}

void VideoAdsNetwork::OnInitializationComplete() {
  Log::Info("VideoNetwork initialization complete.");
  // Loads wait for this callback, as placements can be requested only once the network is
  // initialized.
  LoadAd();
  LoadRewarded();
}

void VideoAdsNetwork::OnInitializationFailed(InitializationError error,
                                             const std::string& message) {
  Log::Info("VideoNetwork Initialization Failed: " + std::string(NameOf(error)) + " - " + message);
}

void VideoAdsNetwork::LoadAd() {
  Log::Info("Loading Ad: " + InterId);
  VideoNetwork::Load(InterId, this);
}

void VideoAdsNetwork::LoadRewarded() {
  Log::Info("Loading Ad: " + RewardedId);
  AppOpenAdManager::isInterstialAdPresent = true;
  VideoNetwork::Load(RewardedId, this);
}

void VideoAdsNetwork::ShowAd() {
  Log::Info("Showing Ad: " + InterId);
  // The interstitial takes the player out of the game; with the flag set, the return from it
  // clears the flag instead of opening an app-open ad.
  AppOpenAdManager::isInterstialAdPresent = true;
  VideoNetwork::Show(InterId, this);
}

void VideoAdsNetwork::ShowRewarded() {
  Log::Info("Showing Ad: " + RewardedId);
  VideoNetwork::Show(RewardedId, this);
}

void VideoAdsNetwork::OnAdsAdLoaded(const std::string& placementId) {
  Log::Info("Ad Loaded: " + placementId);
}

void VideoAdsNetwork::OnAdsFailedToLoad(const std::string& placementId, LoadError error,
                                        const std::string& message) {
  Log::Info("Error loading Ad Unit: " + placementId + " - " + std::string(NameOf(error)) + " - " +
            message);
}

void VideoAdsNetwork::OnAdsShowFailure(const std::string& placementId, ShowError error,
                                       const std::string& message) {
  Log::Info("Error showing Ad Unit " + placementId + ": " + std::string(NameOf(error)) + " - " +
            message);
}

void VideoAdsNetwork::OnAdsShowStart(const std::string&) {}

void VideoAdsNetwork::OnAdsShowClick(const std::string&) {}

void VideoAdsNetwork::OnAdsShowComplete(const std::string& placementId, ShowCompletionState state) {
  // Interstitials report here as well, so the placement is compared first. A skipped rewarded
  // video ends with another state and pays nothing.
  if (placementId != RewardedId || state != ShowCompletionState::COMPLETED) return;
  Log::Info("VideoNetwork rewarded ad completed.");
  RewardedAdPayout::Pay();
  // Straight to the network: a reload after a reward must not swallow the next return.
  VideoNetwork::Load(RewardedId, this);
}

}  // namespace ringroad
