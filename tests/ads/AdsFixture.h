/*
 * Gives each ad test a fresh engine and a known ad setup. The constructor resets the state that
 * lives outside the object (preferences, log, both simulated networks, configuration, show flags
 * and payout), then puts the ads system on the engine; the destructor undoes the registrations. A
 * test builds components or a whole mediator and then steps frames, since loads and events need
 * engine time to arrive.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsConfig.h"
#include "ads/AdsMediatorManagerTq.h"
#include "ads/AppOpenAdManager.h"
#include "ads/RewardedAdPayout.h"
#include "platform/ads_sdk/AdsSystem.h"
#include "platform/ads_sdk/FullScreenAdScreen.h"
#include "platform/ads_sdk/SimulatedAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/video_network/VideoNetwork.h"

namespace ringroad {

// An engine with the simulated networks on its main loop, quick loads and short shows, and a
// payout that counts what it was asked to pay.
class AdsFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.01f;
  static inline int payouts = 0;

  AdsFixture() {
    PlayerPrefs::Close();
    Log::Clear();
    AdNetworkSettings settings;
    // The formats all start with the same settings, so a test that needs a failure changes just
    // its own format afterwards, for example by setting `fillRate` to 0.
    for (FormatSettings& format : settings.formats) format = {1, 0.05f, 1};
    SimulatedAdNetwork::Reset(settings);
    VideoNetwork::Reset();
    VideoNetwork::DeclarePlacement("Inter", false);
    // These placement names must match `secondInterstitial` and `secondRewarded` below.
    VideoNetwork::DeclarePlacement("Video", true);
    AdsConfig config;
    config.bannerUnits = {"unit/banner"};
    config.interstitialUnits = {"unit/inter"};
    config.rewardedUnits = {"unit/video"};
    config.appOpenUnit = "unit/open";
    config.secondGameId = "42";
    config.secondInterstitial = "Inter";
    config.secondRewarded = "Video";
    AdsConfig::Set(config);
    // These flags are static and outlive a test, so a show in one test would otherwise leak into
    // the next.
    AppOpenAdManager::isInterstialAdPresent = false;
    AppOpenAdManager::isShowingAd = false;
    payouts = 0;
    // `payouts` is static, so the callback captures nothing and holds no pointer to a fixture.
    RewardedAdPayout::Set([] { ++payouts; });
    engine.AddSystem(&ads);
  }
  ~AdsFixture() override {
    // Members are destroyed in reverse order, `ads` before `engine`, so the engine must let go of
    // the system first.
    engine.RemoveSystem(&ads);
    RewardedAdPayout::Set(nullptr);
    AdsConfig::Set({});
  }

  void Run(float seconds) {
    // The half frame absorbs float drift: 0.2 seconds runs while t is below 0.195, which gives 20
    // frames and not a stray 21st.
    for (float t = 0; t < seconds - kFrame / 2; t += kFrame) engine.Frame(kFrame);
  }

  // A component made as a scene makes it, held disabled when asked, like the mediator's handlers.
  template <class T>
  T* Make(const std::string& name, bool enabled = true) {
    engine.BeginConstruction();
    T* component = GameObject::Create(name)->AddComponent<T>();
    component->SetEnabled(enabled);
    engine.EndConstruction();
    return component;
  }

  // A mediator over `count` disabled handlers of each format, set up by its start-up sequence.
  AdsMediatorManagerTq* MakeMediator(int count = 1) {
    engine.BeginConstruction();
    GameObject* object = GameObject::Create("AdsMediator");
    auto* mediator = object->AddComponent<AdsMediatorManagerTq>();
    for (int i = 0; i < count; ++i) {
      auto handler = [&](auto* made) {
        made->SetEnabled(false);
        return made;
      };
      const std::string n = std::to_string(i);
      mediator->bannerHandlers.emplace_back(
          handler(GameObject::Create("Banner " + n, object)->AddComponent<AdMob_BannerHandler>()));
      mediator->RectbannerHandlers.emplace_back(
          handler(GameObject::Create("Rect " + n, object)->AddComponent<AdMob_BannerHandler>()));
      mediator->interHandlers.emplace_back(handler(
          GameObject::Create("Inter " + n, object)->AddComponent<AdMob_InterstitialHandler>()));
      mediator->rewardedHandlers.emplace_back(handler(
          GameObject::Create("Video " + n, object)->AddComponent<AdMob_RewardedVideoHandler>()));
    }
    // Ids are indexed like the handlers, so each list needs `count` entries before construction
    // ends.
    mediator->bannerAdUnitIds.resize(count, "unit/banner");
    mediator->RectbannerAdUnitIds.resize(count, "unit/banner");
    mediator->interstitalAdUnitIds.resize(count, "unit/inter");
    mediator->rewardAdUnitIds.resize(count, "unit/video");
    engine.EndConstruction();
    return mediator;
  }

  // Matches a whole line, not a part of one. Earlier lines count too, so clear the log first when
  // only new ones matter.
  bool Logged(std::string_view text) const {
    for (const LogLine& line : Log::Lines()) {
      if (line.text == text) return true;
    }
    return false;
  }

  Engine engine;
  AdsSystem ads;
};

}  // namespace ringroad
