/*
 * Enters the ad component classes in the shared class registry through one call, so that start-up
 * code need not include each component's header.
 */
#include "ads/AdsClasses.h"

#include "ads/AdMob_BannerHandler.h"
#include "ads/AdMob_InterstitialHandler.h"
#include "ads/AdMob_ReactBannerHandler.h"
#include "ads/AdMob_RewardedVideoHandler.h"
#include "ads/AdMob_Vantor.h"
#include "ads/AdsMediatorManagerTq.h"
#include "ads/Adscaller1.h"
#include "ads/Adscaller_Vantor.h"
#include "ads/AppOpenAdManager.h"
#include "ads/VideoAdsNetwork.h"
#include "ads/adsoff.h"
#include "ads/bannerhide.h"
#include "platform/core/GameObject.h"

namespace ringroad {

void RegisterAdsClasses() {
  // Ensure is given the type alone, and each component describes its members in its own Reflect. A
  // new ad component needs its own line here.
  ClassRegistry& registry = ClassRegistry::Instance();
  registry.Ensure<AdsMediatorManagerTq>();
  registry.Ensure<AdMob_BannerHandler>();
  registry.Ensure<AdMob_ReactBannerHandler>();
  registry.Ensure<AdMob_InterstitialHandler>();
  registry.Ensure<AdMob_RewardedVideoHandler>();
  registry.Ensure<VideoAdsNetwork>();
  registry.Ensure<AdMob_Vantor>();
  registry.Ensure<AppOpenAdManager>();
  registry.Ensure<Adscaller1>();
  registry.Ensure<Adscaller_Vantor>();
  registry.Ensure<bannerhide>();
  registry.Ensure<adsoff>();
}

}  // namespace ringroad
