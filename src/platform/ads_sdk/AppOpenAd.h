#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads_sdk/AdEvent.h"
#include "platform/ads_sdk/AdTypes.h"

namespace ringroad {

// A full-screen ad shown when the app comes to the foreground; loaded by a static call whose
// answer carries the ad or an error, and shown at most once.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
 public:
  using LoadAnswer = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError* error)>;

  static void Load(const std::string& adUnitId, ScreenOrientation orientation,
                   const AdRequest& request, LoadAnswer answer);

  AdEvent<> OnAdFullScreenContentOpened;
  AdEvent<> OnAdFullScreenContentClosed;
  AdEvent<const AdError&> OnAdFullScreenContentFailed;
  AdEvent<> OnAdImpressionRecorded;
  AdEvent<const AdValue&> OnAdPaid;

  void Show();
  void Destroy() { destroyed_ = true; }
  bool destroyed() const { return destroyed_; }
  const std::string& adUnitId() const { return adUnitId_; }

 private:
  explicit AppOpenAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

  std::string adUnitId_;
  bool used_ = false;
  bool destroyed_ = false;
};

}  // namespace ringroad
