/*
 * Loads app-open ads and plays out their events through the simulated network. Show posts the
 * opened, impression and paid events, or the failure, instead of raising them inside the call; the
 * closed event comes from the full-screen ad's callback.
 */
#include "platform/ads_sdk/AppOpenAd.h"

#include "platform/ads_sdk/FullScreenAdScreen.h"
#include "platform/ads_sdk/SimulatedAdNetwork.h"

namespace ringroad {

void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation, const AdRequest&,
                     LoadAnswer answer) {
  SimulatedAdNetwork::RequestFill(
      AdFormat::kAppOpen, adUnitId,
      [adUnitId, answer = std::move(answer)](bool filled, const std::string& message) {
        if (!filled) {
          // Lives only for the duration of the answer, which must copy what it wants to keep.
          const AdError error{message};
          answer(nullptr, &error);
          return;
        }
        // The constructor is private, so std::make_shared could not reach it.
        answer(std::shared_ptr<AppOpenAd>(new AppOpenAd(adUnitId)), nullptr);
      });
}

void AppOpenAd::Show() {
  // The ad on screen lives until its events are out, whoever let go of it meanwhile.
  const std::shared_ptr<AppOpenAd> self = shared_from_this();
  const auto post = [self](std::function<void(AppOpenAd&)> event) {
    SimulatedAdNetwork::Post([self, event = std::move(event)] { event(*self); });
  };
  const bool begun = !used_ && !destroyed_ &&
                     FullScreenAdScreen::Begin({AdFormat::kAppOpen, adUnitId_, false, [self](bool) {
                                                  self->OnAdFullScreenContentClosed.Raise();
                                                }});
  if (!begun) {
    const std::string why = used_ || destroyed_ ? "the ad was shown or destroyed already"
                                                : "another full-screen ad is on screen";
    post([why](AppOpenAd& ad) { ad.OnAdFullScreenContentFailed.Raise(AdError{why}); });
    return;
  }
  // Set only once the ad has begun, so one refused because another ad was on screen can be shown
  // later.
  used_ = true;
  post([](AppOpenAd& ad) {
    ad.OnAdFullScreenContentOpened.Raise();
    ad.OnAdImpressionRecorded.Raise();
    ad.OnAdPaid.Raise(AdValue{0, "USD"});
  });
}

}  // namespace ringroad
