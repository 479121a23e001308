/*
 * Keeps one full-screen ad loaded ahead of time and shows it on demand. Start makes the first
 * request unless ads are removed, SDK events report back to the handlers here, and the close event
 * requests the next ad, so the cycle renews itself. After a failed load nothing here tries again,
 * and the next request has to come from a caller.
 */
#include "ads/AdMob_InterstitialHandler.h"

#include "ads/AdsRemoval.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace ringroad {

void AdMob_InterstitialHandler::Reflect(ClassBuilder<AdMob_InterstitialHandler>& reg) {
  using H = AdMob_InterstitialHandler;
  reg.Field("interstitialID", &H::interstitialID);
  reg.Field("dontDestroyOnLoad", &H::dontDestroyOnLoad);
  reg.Method("requestInterstitial", &H::requestInterstitial);
  reg.Method("ShowInterstitial", &H::ShowInterstitial);
  reg.Method("IsInterstitialReady", &H::IsInterstitialReady);
}

void AdMob_InterstitialHandler::Start() {
  // The unit must be in interstitialID by now; the mediator fills it in before it enables the
  // handler.
  if (AdsNotRemoved()) requestInterstitial();
  if (dontDestroyOnLoad) DontDestroyOnLoad(&gameObject());
}

void AdMob_InterstitialHandler::requestInterstitial() {
  if (interstitial) interstitial->Destroy();
  interstitial = std::make_unique<InterstitialAd>(interstitialID);
  // The events are connected before LoadAd, so an early result is not missed.
  interstitial->OnAdLoaded += [this] { HandleInterstitialLoaded(); };
  interstitial->OnAdFailedToLoad += [this](const AdError& e) { HandleInterstitialFailedToLoad(e); };
  interstitial->OnAdOpening += [this] { HandleInterstitialOpened(); };
  interstitial->OnAdClosed += [this] { HandleInterstitialClosed(); };
  interstitial->LoadAd(AdRequest::Builder().Build());
}

void AdMob_InterstitialHandler::ShowInterstitial() {
  // Does nothing when no ad is ready and does not tell the caller, which is why the mediator asks
  // IsInterstitialReady first.
  if (IsInterstitialReady()) interstitial->Show();
}

bool AdMob_InterstitialHandler::IsInterstitialReady() const {
  return interstitial && interstitial->IsLoaded();
}

void AdMob_InterstitialHandler::HandleInterstitialLoaded() {
  Log::Info("HandleInterstitialLoaded event received.");
}

// The failed ad stays in place and counts as not ready, so the mediator's next showInterstitial
// requests a new one.
void AdMob_InterstitialHandler::HandleInterstitialFailedToLoad(const AdError&) {}

void AdMob_InterstitialHandler::HandleInterstitialOpened() {
  Log::Info("HandleInterstitialOpened event received");
}

void AdMob_InterstitialHandler::HandleInterstitialClosed() {
  // The next one starts loading before anything else, so it is ready sooner.
  requestInterstitial();
  Log::Info("HandleInterstitialClosed event received");
}

void AdMob_InterstitialHandler::HandleInterstitialClosing() {
  Log::Info("HandleInterstitialClosing event received");
}

void AdMob_InterstitialHandler::HandleInterstitialLeftApplication() {
  Log::Info("HandleInterstitialLeftApplication event received");
}

}  // namespace ringroad
