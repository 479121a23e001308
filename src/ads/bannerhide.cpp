#include "ads/bannerhide.h"

#include "ads/AdsMediatorManagerTq.h"

namespace ringroad {

void bannerhide::OnEnable() {
  if (AdsMediatorManagerTq* mediator = AdsMediatorManagerTq::instance.Get()) {
    mediator->hideBanner();
    mediator->ShowRectBanner();
  }
}

void bannerhide::OnDisable() {
  if (AdsMediatorManagerTq* mediator = AdsMediatorManagerTq::instance.Get()) {
    mediator->HideRectBanner();
    mediator->showBanner();
  }
}

}  // namespace ringroad
