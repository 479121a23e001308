#pragma once

#include <memory>
#include <string>

#include "platform/ads_sdk/AppOpenAd.h"
#include "platform/core/Component.h"

namespace ringroad {

// Shows an app-open ad five seconds after launch and whenever the game comes back to the
// foreground, unless the player was away for a full-screen ad or a link of the game's own.
class AppOpenAdManager : public Component {
  RINGROAD_CLASS(AppOpenAdManager)

 public:
  static void Reflect(ClassBuilder<AppOpenAdManager>& reg);

  // Set just before the game sends the player away; the next return clears it instead of
  // showing an ad.
  static inline bool isInterstialAdPresent = false;
  static inline bool isShowingAd = false;

  AppOpenAdManager();

  std::string adUnitId;
  std::shared_ptr<AppOpenAd> ad;

  void Start() override;
  void OnApplicationPause(bool paused) override;

  void LoadAd();
  void ShowAppOpenAd();
  bool hasAd() const { return ad != nullptr; }

 private:
  void ForgetAd();
};

}  // namespace ringroad
