#include "ads/Adscaller1.h"

#include "ads/AdsMediatorManagerTq.h"

namespace ringroad {
namespace {

constexpr float kBannerAfter = 5;

// With no mediator running (a scene started on its own) the control does nothing.
template <class Operation>
void OnMediator(Operation operation) {
  if (AdsMediatorManagerTq* mediator = AdsMediatorManagerTq::instance.Get()) operation(*mediator);
}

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
  Invoke("BannerShow", kBannerAfter);
}

void Adscaller1::BannerShow() {
  OnMediator([](AdsMediatorManagerTq& m) { m.showBanner(); });
}

void Adscaller1::BannerHide() {
  OnMediator([](AdsMediatorManagerTq& m) { m.hideBanner(); });
}

void Adscaller1::RectBannerShow() {
  OnMediator([](AdsMediatorManagerTq& m) { m.ShowRectBanner(); });
}

void Adscaller1::RectBannerHide() {
  OnMediator([](AdsMediatorManagerTq& m) { m.HideRectBanner(); });
}

void Adscaller1::RewardedShow() {
  OnMediator([](AdsMediatorManagerTq& m) { m.playRewardedVideo(); });
}

void Adscaller1::InterstitialShow() {
  OnMediator([](AdsMediatorManagerTq& m) { m.showInterstitial(); });
}

}  // namespace ringroad
