/*
 * Checks how the mediator starts its ad handlers, picks which one to show and flags full-screen
 * ads, and how the game's banner values map to the SDK's. The start-up and banner search tests are
 * tables of rows run by one body each. Tests either step the engine so the simulated network
 * answers, or set `isLoaded` by hand and call the mediator at once.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/BannerMapping.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

// Adds nothing to the fixture; it gives the plain tests a suite name of their own.
class AdsMediator : public AdsFixture {};

struct StartUpRow {
  const char* name;
  int removeAds;
  // When each format's first handler is enabled, in seconds after creation; -1 never.
  float rect, banner, inter, rewarded;
};

class StartUp : public AdsFixture, public ::testing::WithParamInterface<StartUpRow> {};

TEST_P(StartUp, EnablesTheHandlersOneFormatAfterAnother) {
  const StartUpRow& row = GetParam();
  // Stored before the mediator exists, so that its start-up sequence can see it.
  PlayerPrefs::SetInt(kRemoveAds, row.removeAds);
  AdsMediatorManagerTq* mediator = MakeMediator();
  const double created = Time::time;
  std::vector<float> enabledAt(4, -1.0f);
  const auto note = [&] {
    // The order here must match `enabledAt` and the checks below: rectangle, banner, interstitial,
    // rewarded.
    const Component* handlers[] = {
        mediator->RectbannerHandlers[0].Get(), mediator->bannerHandlers[0].Get(),
        mediator->interHandlers[0].Get(), mediator->rewardedHandlers[0].Get()};
    for (int i = 0; i < 4; ++i) {
      // Only the first sighting is kept, so a later frame can't overwrite the time. A handler that
      // stays disabled keeps -1, which is what the row expects for never.
      if (handlers[i]->enabled() && enabledAt[i] < 0) {
        enabledAt[i] = static_cast<float>(Time::time - created);
      }
    }
  };
  // A wait ends on the first frame at or after its time, so each step may slip by a frame.
  constexpr float kOneFramePerWait = 3.5f * kFrame;
  // Looks once before any frame, so a handler already enabled by then is recorded at 0.
  note();
  // 60 frames make 0.6 seconds, twice the latest expected time, which leaves room to catch a
  // handler that comes on when it should stay off.
  for (int frame = 0; frame < 60; ++frame) {
    engine.Frame(kFrame);
    note();
  }
  // The margin is 0.035 seconds: three waits of one frame each, plus half a frame for rounding. It
  // is well below the 0.1 between steps, so a swapped order still fails, and so does 0 where -1 is
  // expected.
  EXPECT_NEAR(enabledAt[0], row.rect, kOneFramePerWait);
  EXPECT_NEAR(enabledAt[1], row.banner, kOneFramePerWait);
  EXPECT_NEAR(enabledAt[2], row.inter, kOneFramePerWait);
  EXPECT_NEAR(enabledAt[3], row.rewarded, kOneFramePerWait);
}

// With ads removed only the rewarded handler comes on, and at 0.2 seconds instead of 0.3.
INSTANTIATE_TEST_SUITE_P(AdsMediator, StartUp,
                         ::testing::Values(StartUpRow{"AdsOn", 0, 0, 0.1f, 0.2f, 0.3f},
                                           StartUpRow{"AdsRemoved", 1, -1, -1, -1, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BannerSearchRow {
  const char* name;
  std::vector<bool> loaded;
  int shown;                    // -1 none
  std::vector<bool> requested;  // which handlers got a new view
};

class BannerSearch : public AdsFixture, public ::testing::WithParamInterface<BannerSearchRow> {};

TEST_P(BannerSearch, ShowsTheFirstLoadedAndRequestsTheOthers) {
  const BannerSearchRow& row = GetParam();
  AdsMediatorManagerTq* mediator = MakeMediator(static_cast<int>(row.loaded.size()));
  // Old view addresses, kept only for comparison and never dereferenced: a handler whose view
  // pointer has changed has made a new request.
  std::vector<const BannerView*> views;
  for (std::size_t i = 0; i < row.loaded.size(); ++i) {
    AdMob_BannerHandler& handler = *mediator->bannerHandlers[i];
    handler.RequestBanner();
    // No frame runs in this test, so the load result is set by hand after the request.
    handler.isLoaded = row.loaded[i];
    views.push_back(handler.bannerView.get());
  }
  // One call does both jobs. With loaded, not loaded, loaded, it shows handler 0, requests a new
  // view for handler 1 and leaves handler 2 alone, because that one is loaded but not needed.
  mediator->showBanner();
  for (std::size_t i = 0; i < row.loaded.size(); ++i) {
    const AdMob_BannerHandler& handler = *mediator->bannerHandlers[i];
    EXPECT_EQ(handler.bannerView.get() != views[i], row.requested[i]) << "handler " << i;
    EXPECT_EQ(handler.bannerView->visible(), static_cast<int>(i) == row.shown) << "handler " << i;
  }
  EXPECT_EQ(mediator->isSmartBannerShowing, row.shown >= 0);
  // With nothing shown, `row.shown` is -1 and can't be used as an index.
  if (row.shown >= 0) {
    EXPECT_EQ(mediator->currentBannerHandler.Get(), mediator->bannerHandlers[row.shown].Get());
  }
}

INSTANTIATE_TEST_SUITE_P(
    AdsMediator, BannerSearch,
    ::testing::Values(
        BannerSearchRow{"LoadedNotLoadedLoaded", {true, false, true}, 0, {false, true, false}},
        BannerSearchRow{"NotLoadedLoaded", {false, true}, 1, {true, false}},
        BannerSearchRow{"NoneLoaded", {false, false}, -1, {true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsMediator, ShowingTwiceShowsTheSameBannerAndHidingHidesIt) {
  AdsMediatorManagerTq* mediator = MakeMediator(2);
  for (auto& handler : mediator->bannerHandlers) {
    handler->RequestBanner();
    handler->isLoaded = true;
  }
  mediator->showBanner();
  // Both handlers are loaded, so a second call that moved on to the next one would show up in the
  // checks below.
  mediator->showBanner();
  EXPECT_TRUE(mediator->bannerHandlers[0]->bannerView->visible());
  EXPECT_FALSE(mediator->bannerHandlers[1]->bannerView->visible());
  mediator->hideBanner();
  EXPECT_FALSE(mediator->bannerHandlers[0]->bannerView->visible());
  EXPECT_FALSE(mediator->isSmartBannerShowing);
  // Hiding clears the showing flag but keeps the current handler.
  EXPECT_EQ(mediator->currentBannerHandler.Get(), mediator->bannerHandlers[0].Get());
}

TEST_F(AdsMediator, MediumRectanglesUseTheBannerUnitBottomLeft) {
  AdsMediatorManagerTq* mediator = MakeMediator();
  // Long enough for the rectangle handler, the first to be enabled, to request its view and get
  // the load event.
  Run(0.5f);
  const AdMob_BannerHandler& rect = *mediator->RectbannerHandlers[0];
  EXPECT_EQ(rect.bannerID, mediator->bannerAdUnitIds[0]);
  ASSERT_TRUE(rect.bannerView);
  EXPECT_EQ(rect.bannerView->size(), AdSize::MediumRectangle());
  EXPECT_EQ(rect.bannerView->position(), AdPosition::BottomLeft);
  EXPECT_TRUE(rect.isLoaded);
  // A loaded rectangle stays hidden until something asks for it.
  EXPECT_FALSE(rect.bannerView->visible());
  EXPECT_TRUE(Logged("HandleAdLoaded event received."));
  EXPECT_TRUE(Logged("Ad Height: 250, width: 300"));
}

TEST_F(AdsMediator, FullScreenWalksSetTheSuppressionFlagOnlyWhenTheyShow) {
  AdsMediatorManagerTq* mediator = MakeMediator(2);
  // The first handlers' units are refused by the network, so only the second ones load.
  mediator->interstitalAdUnitIds[0] = "";
  mediator->rewardAdUnitIds[0] = "";
  // Covers the start-up sequence, whose last handler comes on at about 0.3 seconds, and the loads
  // that follow.
  Run(1);
  // The first handler has nothing to show, so a true result means the walk went on to the second.
  EXPECT_TRUE(mediator->showInterstitial());
  EXPECT_TRUE(AppOpenAdManager::isInterstialAdPresent);
  EXPECT_TRUE(FullScreenAdScreen::showing());
  FullScreenAdScreen::Close();
  // The closed event arrives on a later frame, not inside `Close`.
  Run(0.2f);
  EXPECT_TRUE(Logged("HandleInterstitialClosed event received"));

  // Both resets matter: the flag is still set from the interstitial, and start-up requests may
  // have logged the same line that is looked for next.
  AppOpenAdManager::isInterstialAdPresent = false;
  Log::Clear();
  EXPECT_TRUE(mediator->playRewardedVideo());
  EXPECT_TRUE(AppOpenAdManager::isInterstialAdPresent);
  EXPECT_TRUE(Logged("add requested!"));  // the first handler, not loaded, loads again
  FullScreenAdScreen::Close();
  Run(0.2f);

  AppOpenAdManager::isInterstialAdPresent = false;
  // From here on interstitial requests go unfilled. The handlers ask again, so the ads they held
  // before can't satisfy the next show.
  SimulatedAdNetwork::settings()[AdFormat::kInterstitial].fillRate = 0;
  for (auto& handler : mediator->interHandlers) handler->requestInterstitial();
  Run(0.5f);
  EXPECT_FALSE(mediator->showInterstitial());
  // A walk that finds nothing must leave the flag alone, since no ad is on screen.
  EXPECT_FALSE(AppOpenAdManager::isInterstialAdPresent);
}

// The second argument of each mapping is what comes back when the first has no counterpart of its
// own in the SDK.
TEST(BannerMapping, BottomAndTopSwapPlacesAndAdaptiveKeepsTheSize) {
  const std::pair<BannerPosition, AdPosition> positions[] = {
      {BannerPosition::Bottom, AdPosition::Bottom},
      {BannerPosition::Top, AdPosition::Top},
      {BannerPosition::TopLeft, AdPosition::TopLeft},
      {BannerPosition::TopRight, AdPosition::TopRight},
      {BannerPosition::BottomLeft, AdPosition::BottomLeft},
      {BannerPosition::BottomRight, AdPosition::BottomRight},
      {BannerPosition::Center, AdPosition::Center}};
  for (const auto& [game, sdk] : positions) {
    EXPECT_EQ(MapBannerPosition(game, AdPosition::Center), sdk);
  }
  // The two enums number top and bottom differently, so a plain cast would put a bottom banner at
  // the top; this is why positions go through a mapping.
  EXPECT_EQ(static_cast<int>(BannerPosition::Bottom), static_cast<int>(AdPosition::Top));
  // 9 is none of the positions listed above, so the fallback is returned.
  EXPECT_EQ(MapBannerPosition(static_cast<BannerPosition>(9), AdPosition::TopRight),
            AdPosition::TopRight);
  // Adaptive names no fixed size, so the size passed in comes back, including no size at all.
  EXPECT_EQ(MapBannerSize(BannerSize::Adaptive, AdSize::Leaderboard()), AdSize::Leaderboard());
  EXPECT_EQ(MapBannerSize(BannerSize::Adaptive, std::nullopt), std::nullopt);
  EXPECT_EQ(MapBannerSize(BannerSize::MediumRectangle, std::nullopt), AdSize::MediumRectangle());
}

}  // namespace
}  // namespace ringroad
