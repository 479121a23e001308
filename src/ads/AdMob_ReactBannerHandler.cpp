/*
 * Runs a single medium rectangle banner in the top-left corner, apart from the mediator. Start
 * loads it hidden unless ads are removed, and callers then show, hide, replace or destroy it. The
 * flags isLoaded and isOpened follow the SDK's events rather than the calls made here, so they
 * change only when an event arrives.
 */
#include "ads/AdMob_ReactBannerHandler.h"

#include "ads/AdsRemoval.h"
#include "ads/BannerMapping.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace ringroad {

void AdMob_ReactBannerHandler::Reflect(ClassBuilder<AdMob_ReactBannerHandler>& reg) {
  using H = AdMob_ReactBannerHandler;
  reg.Field("bannerID", &H::bannerID);
  reg.Field("adPosition", &H::adPosition);
  reg.Field("dontDestroyOnLoad", &H::dontDestroyOnLoad);
  reg.Field("isLoaded", &H::isLoaded);
  reg.Field("isOpened", &H::isOpened);
  reg.Method("requestBanner", &H::requestBanner);
  // The overload that shows or hides after requesting; bindings name operations uniquely.
  reg.Method("requestBannerAndShow", &H::requestBannerAndShow);
  reg.Method("isBannerAvailable", &H::isBannerAvailable);
  reg.Method("bannerShow", &H::bannerShow);
  reg.Method("bannerHide", &H::bannerHide);
  reg.Method("DestroyBanner", &H::DestroyBanner);
}

void AdMob_ReactBannerHandler::Start() {
  // Passing false hides the view right after the request, so the banner appears only when
  // bannerShow is called.
  if (AdsNotRemoved()) requestBannerAndShow(false);
  if (dontDestroyOnLoad) DontDestroyOnLoad(&gameObject());
}

void AdMob_ReactBannerHandler::requestBanner() {
  // Without a unit the method returns before touching the current view, so an earlier banner stays
  // as it was.
  if (bannerID.empty()) {
    Log::Info("******************* issue: emptyBannerCall");
    return;
  }
  if (bannerView) bannerView->Destroy();
  // The size and corner are fixed here, and a request always builds a new view instead of
  // reloading the old one.
  bannerView =
      std::make_unique<BannerView>(bannerID, AdSize::MediumRectangle(), AdPosition::TopLeft);
  bannerView->OnBannerAdLoaded += [this] { HandleOnAdLoaded(); };
  bannerView->OnBannerAdLoadFailed += [this](const AdError& e) { HandleOnAdFailedToLoad(e); };
  bannerView->OnAdFullScreenContentOpened += [this] { HandleOnAdOpened(); };
  bannerView->OnAdFullScreenContentClosed += [this] { HandleOnAdClosed(); };
  bannerView->LoadAd(AdRequest::Builder().Build());
}

void AdMob_ReactBannerHandler::requestBannerAndShow(bool show) {
  // Visibility is set at once, without waiting for the load. If the request was turned down for an
  // empty unit, this acts on the earlier view, or on none.
  requestBanner();
  if (show) {
    bannerShow();
  } else {
    bannerHide();
  }
}

void AdMob_ReactBannerHandler::bannerShow() {
  if (bannerView) bannerView->Show();
}

void AdMob_ReactBannerHandler::bannerHide() {
  if (bannerView) bannerView->Hide();
}

void AdMob_ReactBannerHandler::DestroyBanner() {
  if (!bannerView) return;
  bannerView->Destroy();
  // Clearing the pointer turns later show, hide and destroy calls into no-ops until the next
  // request.
  bannerView.reset();
}

void AdMob_ReactBannerHandler::HandleOnAdLoaded() {
  isLoaded = true;
  Log::Info("HandleAdLoaded event received.");
  // The view needs no null check here, because requestBanner stores it before connecting this
  // handler.
  LogBannerPixels(*bannerView);
}

void AdMob_ReactBannerHandler::HandleOnAdFailedToLoad(const AdError&) {
  isLoaded = false;
}

void AdMob_ReactBannerHandler::HandleOnAdOpened() {
  isOpened = true;
  Log::Info("HandleAdOpened event received");
}

void AdMob_ReactBannerHandler::HandleOnAdClosed() {
  isOpened = false;
  Log::Info("HandleAdClosed event received");
}

void AdMob_ReactBannerHandler::HandleAdLeftApplication() {
  Log::Info("HandleAdLeftApplication event received");
}

}  // namespace ringroad
