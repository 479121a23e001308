/*
 * Drives the simulated ad network once per frame. Taps come after Deliver, so the closed event
 * that a banner tap posts waits for a later delivery.
 */
#include "platform/ads_sdk/AdsSystem.h"

#include "platform/ads_sdk/BannerView.h"
#include "platform/ads_sdk/SimulatedAdNetwork.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace ringroad {

void AdsSystem::PollInput() {
  SimulatedAdNetwork::Advance(Time::unscaledDeltaTime);
  SimulatedAdNetwork::Deliver();
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    if (touch.phase == TouchPhase::Ended) BannerView::TapAt(touch.position);
  }
}

}  // namespace ringroad
