/*
 * Gives scene controls instance methods that pass ad requests to the mediator, and asks for the
 * banner by itself some time after being enabled. It holds no state, and the mediator's results
 * are dropped.
 */
#include "ads/Adscaller1.h"

#include "ads/WithMediator.h"

namespace ringroad {
namespace {

constexpr float kBannerAfter = 5;

}  // namespace

void Adscaller1::Reflect(ClassBuilder<Adscaller1>& reg) {
  reg.Method("BannerShow", &Adscaller1::BannerShow);
  reg.Method("BannerHide", &Adscaller1::BannerHide);
  reg.Method("RectBannerShow", &Adscaller1::RectBannerShow);
  reg.Method("RectBannerHide", &Adscaller1::RectBannerHide);
  reg.Method("RewardedShow", &Adscaller1::RewardedShow);
  reg.Method("InterstitialShow", &Adscaller1::InterstitialShow);
}

void Adscaller1::OnEnable() {
  // The method is named by a string, so this name must match the one registered in Reflect. Each
  // enabling schedules another call, 5 s later. If no banner has loaded by then, the mediator only
  // asks for loads and nothing appears.
  Invoke("BannerShow", kBannerAfter);
}

void Adscaller1::BannerShow() {
  WithMediator([](AdsMediatorManagerTq& m) { m.showBanner(); });
}

void Adscaller1::BannerHide() {
  WithMediator([](AdsMediatorManagerTq& m) { m.hideBanner(); });
}

void Adscaller1::RectBannerShow() {
  WithMediator([](AdsMediatorManagerTq& m) { m.ShowRectBanner(); });
}

void Adscaller1::RectBannerHide() {
  WithMediator([](AdsMediatorManagerTq& m) { m.HideRectBanner(); });
}

void Adscaller1::RewardedShow() {
  WithMediator([](AdsMediatorManagerTq& m) { m.playRewardedVideo(); });
}

void Adscaller1::InterstitialShow() {
  WithMediator([](AdsMediatorManagerTq& m) { m.showInterstitial(); });
}

}  // namespace ringroad
