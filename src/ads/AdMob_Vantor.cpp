/*
 * Starts the mobile ads SDK when its object awakes and passes static calls on to the mediator
 * through WithMediator. The static methods keep no state of their own, so code can call them
 * without holding a component.
 */
#include "ads/AdMob_Vantor.h"

#include "ads/WithMediator.h"
#include "platform/ads_sdk/MobileAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace ringroad {
void AdMob_Vantor::Reflect(ClassBuilder<AdMob_Vantor>& reg) {
  reg.StaticMethod("ShowInterstitial", &AdMob_Vantor::ShowInterstitial);
  reg.StaticMethod("ShowBanner", &AdMob_Vantor::ShowBanner);
  reg.StaticMethod("HideBanner", &AdMob_Vantor::HideBanner);
  reg.StaticMethod("DestroyBanner", &AdMob_Vantor::DestroyBanner);
  reg.StaticMethod("ShowRectBanner", &AdMob_Vantor::ShowRectBanner);
  reg.StaticMethod("HideRectBanner", &AdMob_Vantor::HideRectBanner);
  reg.StaticMethod("ShowRewardedAdmob", &AdMob_Vantor::ShowRewardedAdmob);
}

void AdMob_Vantor::Awake() {
  // Static, so the callback still exists if the SDK reports back after Awake has returned. It is
  // empty because nothing here waits for the initialization to finish.
  static const auto completed = [](const InitializationStatus&) {};
  MobileAds::Initialize(completed);
  DontDestroyOnLoad(&gameObject());
}

void AdMob_Vantor::ShowInterstitial() {
  // The mediator's result is dropped, here and in ShowRewardedAdmob, so a caller cannot learn
  // whether an ad was shown. Code that needs to know must ask the mediator directly.
  WithMediator([](AdsMediatorManagerTq& m) { m.showInterstitial(); });
}

void AdMob_Vantor::ShowBanner() {
  WithMediator([](AdsMediatorManagerTq& m) { m.showBanner(); });
}

void AdMob_Vantor::HideBanner() {
  WithMediator([](AdsMediatorManagerTq& m) { m.hideBanner(); });
}

// Banners are only hidden: the mediator keeps its views for the next screen.
void AdMob_Vantor::DestroyBanner() {
  WithMediator([](AdsMediatorManagerTq& m) { m.hideBanner(); });
}

void AdMob_Vantor::ShowRectBanner() {
  WithMediator([](AdsMediatorManagerTq& m) { m.ShowRectBanner(); });
}

void AdMob_Vantor::HideRectBanner() {
  WithMediator([](AdsMediatorManagerTq& m) { m.HideRectBanner(); });
}

void AdMob_Vantor::ShowRewardedAdmob() {
  WithMediator([](AdsMediatorManagerTq& m) { m.playRewardedVideo(); });
}

}  // namespace ringroad
