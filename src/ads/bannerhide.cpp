/*
 * Swaps the two banner forms through WithMediator, hiding one before showing the other; OnDisable
 * exactly reverses OnEnable.
 */
#include "ads/bannerhide.h"

#include "ads/WithMediator.h"

namespace ringroad {

void bannerhide::OnEnable() {
  WithMediator([](AdsMediatorManagerTq& mediator) {
    mediator.hideBanner();
    mediator.ShowRectBanner();
  });
}

void bannerhide::OnDisable() {
  WithMediator([](AdsMediatorManagerTq& mediator) {
    mediator.HideRectBanner();
    mediator.showBanner();
  });
}

}  // namespace ringroad
