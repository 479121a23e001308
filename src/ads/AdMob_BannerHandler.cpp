/*
 * Owns at most one banner view and passes its load and full-screen events to the handlers here.
 * Start turns the configured position and size into SDK values, then requests a banner unless ads
 * have been removed. A requested banner loads hidden, and bannerShow reveals it. isLoaded follows
 * the load events, not visibility.
 */
#include "ads/AdMob_BannerHandler.h"

#include "ads/AdsRemoval.h"
#include "ads/BannerMapping.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace ringroad {

void AdMob_BannerHandler::Reflect(ClassBuilder<AdMob_BannerHandler>& reg) {
  using H = AdMob_BannerHandler;
  reg.Field("bannerID", &H::bannerID);
  reg.Field("m_bannerSize", &H::m_bannerSize);
  reg.Field("m_bannerPosition", &H::m_bannerPosition);
  reg.Field("adPosition", &H::adPosition);
  reg.Field("dontDestroyOnLoad", &H::dontDestroyOnLoad);
  reg.Field("isLoaded", &H::isLoaded);
  reg.Field("notLoadDuetoEcpm", &H::notLoadDuetoEcpm);
  reg.Method("RequestBanner", &H::RequestBanner);
  reg.Method("isBannerAvailable", &H::isBannerAvailable);
  reg.Method("bannerShow", &H::bannerShow);
  reg.Method("bannerHide", &H::bannerHide);
  reg.Method("DestroyBanner", &H::DestroyBanner);
}

void AdMob_BannerHandler::Start() {
  // Both mappings must run before RequestBanner, which builds the view from adPosition and adSize.
  adPosition = MapBannerPosition(m_bannerPosition, adPosition);
  adSize = MapBannerSize(m_bannerSize, adSize);
  if (checkIfAdsNotRemoved()) RequestBanner();
  if (dontDestroyOnLoad) DontDestroyOnLoad(&gameObject());
}

void AdMob_BannerHandler::RequestBanner() {
  isLoaded = false;
  notLoadDuetoEcpm = false;
  // The old view is destroyed before its pointer is replaced, so a repeated request doesn't leave
  // two banners.
  if (bannerView) bannerView->Destroy();
  // A size that maps to nothing asks for the SDK's standard banner.
  bannerView =
      std::make_unique<BannerView>(bannerID, adSize.value_or(AdSize::Banner()), adPosition);
  // Handlers are attached before LoadAd so that no outcome can arrive unheard. They capture this,
  // so they are valid only while this component lives.
  bannerView->OnBannerAdLoaded += [this] { HandleAdLoaded(); };
  bannerView->OnBannerAdLoadFailed += [this](const AdError& error) { HandleAdFailedToLoad(error); };
  bannerView->OnAdFullScreenContentOpened += [this] { HandleAdOpened(); };
  bannerView->OnAdFullScreenContentClosed += [this] { HandleAdClosed(); };
  bannerView->LoadAd(AdRequest::Builder().Build());
  // Keeps the banner out of sight until bannerShow is called.
  bannerView->Hide();
}

void AdMob_BannerHandler::bannerShow() {
  if (bannerView) bannerView->Show();
}

void AdMob_BannerHandler::bannerHide() {
  if (bannerView) bannerView->Hide();
}

// Dropping the pointer turns bannerShow and bannerHide into no-ops until RequestBanner builds
// another view.
void AdMob_BannerHandler::DestroyBanner() {
  if (!bannerView) return;
  bannerView->Destroy();
  bannerView.reset();
}

void AdMob_BannerHandler::HandleAdLoaded() {
  Log::Info("HandleAdLoaded event received.");
  LogBannerPixels(*bannerView);
  isLoaded = true;
}

// The failed view is kept and no retry starts here; another attempt takes a new RequestBanner
// call.
void AdMob_BannerHandler::HandleAdFailedToLoad(const AdError&) {
  isLoaded = false;
}

void AdMob_BannerHandler::HandleAdOpened() {
  Log::Info("HandleAdOpened event received");
}

void AdMob_BannerHandler::HandleAdClosed() {
  Log::Info("HandleAdClosed event received");
}

void AdMob_BannerHandler::HandleAdClosing() {
  Log::Info("HandleAdClosing event received");
}

void AdMob_BannerHandler::HandleAdLeftApplication() {
  Log::Info("HandleAdLeftApplication event received");
}

bool AdMob_BannerHandler::checkIfAdsNotRemoved() const {
  return AdsNotRemoved();
}

}  // namespace ringroad
