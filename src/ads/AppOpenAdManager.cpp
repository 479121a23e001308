/*
 * Loads an app-open ad and shows it over the game. Start requests the first ad and schedules a
 * show; a return from the background also leads to ShowAppOpenAd, which starts a load instead when
 * no ad is held. The SDK's callbacks set the static isShowingAd at once, but leave work on the
 * component to a queued update.
 */
#include "ads/AppOpenAdManager.h"

#include "ads/AdsConfig.h"
#include "platform/ads_sdk/MobileAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace ringroad {

namespace {
constexpr float kFirstShowAfter = 5;
}  // namespace

AppOpenAdManager::AppOpenAdManager() : adUnitId(AdsConfig::Current().appOpenUnit) {}

void AppOpenAdManager::Reflect(ClassBuilder<AppOpenAdManager>& reg) {
  using A = AppOpenAdManager;
  reg.StaticField("isInterstialAdPresent", &A::isInterstialAdPresent);
  reg.StaticField("isShowingAd", &A::isShowingAd);
  reg.Field("adUnitId", &A::adUnitId);
  reg.Property("hasAd", &A::hasAd);
  reg.Method("LoadAd", &A::LoadAd);
  reg.Method("ShowAppOpenAd", &A::ShowAppOpenAd);
}

void AppOpenAdManager::Start() {
  DontDestroyOnLoad(&gameObject());
  MobileAds::Initialize([](const InitializationStatus&) {});
  LoadAd();
  Invoke("ShowAppOpenAd", kFirstShowAfter);
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
  // Only the return to the foreground matters; going to the background leaves the flag for that
  // return to read.
  if (paused) return;
  if (isInterstialAdPresent) {
    isInterstialAdPresent = false;
    return;
  }
  ShowAppOpenAd();
}

void AppOpenAdManager::LoadAd() {
  // The callback holds a Ref and looks the component up again, since the answer can arrive after
  // the component is gone. A failed load leaves `ad` as it was.
  AppOpenAd::Load(adUnitId, ScreenOrientation::LandscapeLeft, AdRequest::Builder().Build(),
                  [self = Ref<AppOpenAdManager>(this)](std::shared_ptr<AppOpenAd> loaded,
                                                       const AdError* error) {
                    if (error) {
                      Log::Info("Failed to load the ad. (reason: " + error->GetMessage() + ")");
                      return;
                    }
                    if (AppOpenAdManager* manager = self.Get()) manager->ad = std::move(loaded);
                  });
}

void AppOpenAdManager::ShowAppOpenAd() {
  if (isShowingAd) return;
  if (!ad) {
    LoadAd();
    return;
  }
  const Ref<AppOpenAdManager> self(this);
  // The handlers are attached before Show so that the opening event already finds them.
  ad->OnAdFullScreenContentClosed += [self] {
    isShowingAd = false;
    MobileAdsEventExecutor::ExecuteInUpdate([self] {
      if (AppOpenAdManager* manager = self.Get()) {
        manager->ForgetAd();
        manager->LoadAd();
      }
    });
  };
  ad->OnAdFullScreenContentFailed += [self](const AdError&) {
    isShowingAd = false;
    MobileAdsEventExecutor::ExecuteInUpdate([self] {
      if (AppOpenAdManager* manager = self.Get()) manager->ForgetAd();
    });
  };
  ad->OnAdFullScreenContentOpened += [] { isShowingAd = true; };
  ad->OnAdImpressionRecorded += [self] {
    MobileAdsEventExecutor::ExecuteInUpdate([self] {
      if (AppOpenAdManager* manager = self.Get()) manager->LoadAd();
    });
  };
  ad->OnAdPaid += [](const AdValue&) {};
  ad->Show();
}

// Destroy releases the SDK's side before the pointer is dropped; afterwards hasAd is false and the
// next show request loads anew.
void AppOpenAdManager::ForgetAd() {
  if (ad) ad->Destroy();
  ad.reset();
}

}  // namespace ringroad
