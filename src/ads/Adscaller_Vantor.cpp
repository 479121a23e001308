/*
 * Tries for one interstitial as soon as the component is enabled, asking the mediator first and
 * the second network only after the mediator's refusal. Both requests are also registered by name,
 * so each can be called separately.
 */
#include "ads/Adscaller_Vantor.h"

#include "ads/AdsMediatorManagerTq.h"
#include "ads/AdsRemoval.h"
#include "ads/VideoAdsNetwork.h"
#include "platform/core/Log.h"

namespace ringroad {

void Adscaller_Vantor::Reflect(ClassBuilder<Adscaller_Vantor>& reg) {
  reg.Method("AdmobInterstitail", &Adscaller_Vantor::AdmobInterstitail);
  reg.Method("SecondNetworkInterstitail", &Adscaller_Vantor::SecondNetworkInterstitail);
}

void Adscaller_Vantor::OnEnable() {
  AdmobInterstitail();
}

void Adscaller_Vantor::AdmobInterstitail() {
  AdsMediatorManagerTq* mediator = AdsMediatorManagerTq::instance.Get();
  // A missing mediator ends the request here; the fallback is tried only when a running mediator
  // returns false.
  if (!mediator) {
    Log::Error("Adscaller_Vantor: no ad mediator is running");
    return;
  }
  // A player who bought ad removal gets no interstitial from the fallback network either.
  if (!mediator->showInterstitial() && AdsNotRemoved()) SecondNetworkInterstitail();
}

void Adscaller_Vantor::SecondNetworkInterstitail() {
  VideoAdsNetwork* network = VideoAdsNetwork::Instance.Get();
  if (!network) {
    Log::Error("Adscaller_Vantor: the second ad network is not running");
    return;
  }
  network->ShowAd();
}

}  // namespace ringroad
