/*
 * Tests the ad components against a simulated network, and the reading of the ads configuration
 * file. A typical test makes a component, lets time pass with Run so that loads, shows and
 * callbacks can happen, then checks the payout count, the log or the static flags that the ad
 * classes share. The order of steps matters, since counts and flags carry over from one step to
 * the next within a test. The configuration tests write a file with one fault in it and check the
 * error, then load the real file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ads/AdMob_RewardedVideoHandler.h"
#include "ads/AdsFixture.h"
#include "ads/Adscaller_Vantor.h"
#include "ads/VideoAdsNetwork.h"
#include "ads/bannerhide.h"
#include "platform/content/ContentError.h"
#include "platform/ui/CanvasScaler.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

class AdServices : public AdsFixture {};

TEST_F(AdServices, ARewardedVideoPaysOncePerEarnedRewardAndNothingWhenSkipped) {
  auto* handler = Make<AdMob_RewardedVideoHandler>("Video");
  handler->rewardAdUnitId = "unit/video";
  Run(0.2f);
  ASSERT_TRUE(handler->ShowRewardedAdmobCheck());
  EXPECT_FALSE(Logged("add requested!") && Log::Lines().size() > 2);  // no new load on a show
  Run(1.1f);
  EXPECT_EQ(payouts, 1);
  EXPECT_TRUE(Logged("HandleRewardedAdClosed event received"));

  Run(0.2f);  // the close loaded the next one
  ASSERT_TRUE(handler->ShowRewardedAdmobCheck());
  // Closed before any time has passed, so the video was not watched to its end; the count of 1
  // below is still the first video's.
  FullScreenAdScreen::Close();
  Run(0.2f);
  EXPECT_EQ(payouts, 1);

  // Shown while another full-screen ad is up, it fails to show and pays nothing.
  Run(0.2f);
  ASSERT_TRUE(FullScreenAdScreen::Begin({AdFormat::kInterstitial, "other", false, {}}));
  // The call still returns true, because an ad is loaded; the refusal arrives afterwards as an
  // event, which is why time has to pass before the log is checked.
  EXPECT_TRUE(handler->ShowRewardedAdmobCheck());
  Run(0.05f);
  EXPECT_TRUE(
      Logged("HandleRewardedAdFailedToShow event received with message: Videoanother "
             "full-screen ad is on screen"));
  EXPECT_EQ(payouts, 1);
}

TEST_F(AdServices, TheSecondNetworkPaysACompletedVideoAndLoadsItsInterstitialOnce) {
  auto* network = Make<VideoAdsNetwork>("VideoAdsNetwork");
  Run(0.2f);
  EXPECT_TRUE(Logged("Loading Ad: Inter"));
  EXPECT_TRUE(AppOpenAdManager::isInterstialAdPresent);  // set by the rewarded load
  // Cleared by hand, so that the check after the reward shows whether the reload set it again.
  AppOpenAdManager::isInterstialAdPresent = false;

  network->ShowRewarded();
  Run(1.1f);
  EXPECT_EQ(payouts, 1);
  EXPECT_FALSE(AppOpenAdManager::isInterstialAdPresent);  // the reload after a reward
  Run(0.1f);
  EXPECT_TRUE(VideoNetwork::IsLoaded("Video"));

  // From here on videos end without being completed: no payout is added, and unlike after a reward
  // no new video is loaded.
  SimulatedAdNetwork::settings().rewardCompletes = false;
  network->ShowRewarded();
  Run(1.1f);
  EXPECT_EQ(payouts, 1);
  EXPECT_FALSE(VideoNetwork::IsLoaded("Video"));

  network->ShowAd();
  EXPECT_TRUE(AppOpenAdManager::isInterstialAdPresent);
  Run(1.1f);
  EXPECT_FALSE(VideoNetwork::IsLoaded("Inter"));
  // With the log emptied, the error below can only come from the second ShowAd, which finds the
  // interstitial used up and not loaded again.
  Log::Clear();
  network->ShowAd();
  Run(0.1f);
  EXPECT_TRUE(Logged("Error showing Ad Unit Inter: NOT_READY - placement Inter is not ready"));
}

TEST_F(AdServices, AnEmptyGameIdentifierFailsInitialisationByName) {
  // Made disabled, so the identifier can be emptied before the component is switched on.
  auto* network = Make<VideoAdsNetwork>("VideoAdsNetwork", false);
  network->_androidGameId = "";
  network->SetEnabled(true);
  network->InitializeAds();
  Run(0.1f);
  EXPECT_TRUE(
      Logged("VideoNetwork Initialization Failed: INVALID_ARGUMENT - the game identifier "
             "is empty"));
}

TEST_F(AdServices, AppOpenAdShowsFiveSecondsInAndResumesFollowTheSuppressionFlag) {
  auto* manager = Make<AppOpenAdManager>("AppOpen");
  // The two runs bracket the five-second mark: nothing shows at 4.9 seconds, and the ad is up at
  // 5.1.
  Run(4.9f);
  EXPECT_FALSE(FullScreenAdScreen::showing());
  Run(0.2f);
  EXPECT_TRUE(FullScreenAdScreen::showing());
  EXPECT_TRUE(AppOpenAdManager::isShowingAd);
  manager->OnApplicationPause(false);  // a resume while it shows brings no second one
  FullScreenAdScreen::Close();
  Run(0.2f);
  EXPECT_FALSE(AppOpenAdManager::isShowingAd);
  ASSERT_TRUE(manager->hasAd());  // the impression started the next load

  // Two writers, one swallowed resume; the next resume shows.
  AppOpenAdManager::isInterstialAdPresent = true;
  AppOpenAdManager::isInterstialAdPresent = true;
  // Passing false reports the end of a pause, a resume. The flag is a plain bool, so setting it
  // twice still holds back just one ad, and the resume that is held back clears it.
  manager->OnApplicationPause(false);
  EXPECT_FALSE(FullScreenAdScreen::showing());
  EXPECT_FALSE(AppOpenAdManager::isInterstialAdPresent);
  manager->OnApplicationPause(false);
  EXPECT_TRUE(FullScreenAdScreen::showing());
}

TEST_F(AdServices, AppOpenAdNotLoadedInTimeStartsAnotherLoad) {
  // With a fill rate of 0 every app-open load fails. One failure comes from the load at the start
  // and one from the load begun when the ad is due and missing; 5.2 seconds leaves time for the
  // second to be logged.
  SimulatedAdNetwork::settings()[AdFormat::kAppOpen].fillRate = 0;
  Make<AppOpenAdManager>("AppOpen");
  Run(5.2f);
  EXPECT_FALSE(FullScreenAdScreen::showing());
  int failures = 0;
  for (const LogLine& line : Log::Lines()) {
    failures += line.text.starts_with("Failed to load the ad. (reason: No fill") ? 1 : 0;
  }
  EXPECT_EQ(failures, 2);
}

TEST_F(AdServices, TheInterstitialCallerFallsBackAndLogsOneLineWithoutNetworks) {
  // No mediator exists yet, so the caller has neither network to turn to and must say so in
  // exactly one error line.
  Make<Adscaller_Vantor>("Caller");
  int errors = 0;
  for (const LogLine& line : Log::Lines()) errors += line.level == LogLevel::kError ? 1 : 0;
  EXPECT_EQ(errors, 1);

  MakeMediator();
  Run(0.1f);  // no interstitial loaded yet: the second network is asked, and is missing
  // Emptied so the message checked below comes from the second caller alone.
  Log::Clear();
  Make<Adscaller_Vantor>("Caller 2");
  EXPECT_TRUE(Logged("Adscaller_Vantor: the second ad network is not running"));
}

TEST_F(AdServices, OverlayPanelsSwapTheBannerForTheMediumRectangle) {
  AdsMediatorManagerTq* mediator = MakeMediator();
  Run(1);
  mediator->showBanner();
  // Creating the panel is enough to swap the banners, and deactivating it swaps them back; no time
  // has to pass for either.
  auto* panel = Make<bannerhide>("Panel");
  EXPECT_FALSE(mediator->isSmartBannerShowing);
  EXPECT_TRUE(mediator->isRectBannerShowing);
  panel->gameObject().SetActive(false);
  EXPECT_TRUE(mediator->isSmartBannerShowing);
  EXPECT_FALSE(mediator->isRectBannerShowing);
  mediator->bannerHandlers[0]->DestroyBanner();
  // The second call finds no view left to destroy and has to be harmless.
  mediator->bannerHandlers[0]->DestroyBanner();
  mediator->showBanner();  // still counted as loaded: shown, with no view to show
  EXPECT_TRUE(mediator->isSmartBannerShowing);
  EXPECT_FALSE(mediator->bannerHandlers[0]->bannerView);
  mediator->bannerHandlers[0]->RequestBanner();
  EXPECT_TRUE(mediator->bannerHandlers[0]->bannerView);
}

TEST_F(AdServices, AFullScreenAdClosesByItsControlOnlyAndOneAtATime) {
  // The presses below are given in pixels, so the screen size is fixed first: (640, 360) is the
  // exact centre of 1280 by 720, and (1150, 660) is 130 from the right edge and 60 from the top.
  CanvasScaler::SetScreenSize({1280, 720});
  // Starts as true, so the false expected at the end can only have been written by the callback.
  // The callback refers to this local, so the ad has to close before the test returns.
  bool watched = true;
  ASSERT_TRUE(FullScreenAdScreen::Begin(
      {AdFormat::kRewarded, "unit", true, [&watched](bool toEnd) { watched = toEnd; }}));
  EXPECT_FALSE(FullScreenAdScreen::Begin({AdFormat::kInterstitial, "other", false, {}}));
  EXPECT_FALSE(FullScreenAdScreen::PressAt({640, 360}));  // the middle of the ad
  EXPECT_TRUE(FullScreenAdScreen::showing());
  EXPECT_TRUE(FullScreenAdScreen::PressAt({1150, 660}));  // the skip control, top right
  Run(0.05f);
  EXPECT_FALSE(FullScreenAdScreen::showing());
  EXPECT_FALSE(watched);
}

// One faulty file: the test's name, the text added to a valid base, and the message expected after
// the file's path.
struct BadAdsFile {
  const char* name;
  const char* text;
  const char* message;
};

class BadAdsConfig : public ::testing::TestWithParam<BadAdsFile> {};

TEST_P(BadAdsConfig, IsRefusedNamingTheFileAndPointer) {
  TempDir folder;
  const auto path = folder.path() / "ads.json";
  // The outer object is left open on purpose. Each text begins with a comma and adds one member,
  // and the closing brace is written after it, so the first case ends in "colour": 1}. The rest is
  // valid, which leaves the added member as the only fault.
  const std::string base =
      R"({"units": {"banner": ["b"], "interstitial": ["i"], "rewarded": ["r"], "appOpen": "o"},
          "second": {"gameId": "1", "testMode": true, "interstitial": "I", "rewarded": "R"})";
  // The temporary stream closes at the end of this statement, so the file is completely written
  // before it is loaded.
  std::ofstream(path) << base << GetParam().text << "}";
  try {
    LoadAdsConfig(path);
    FAIL() << "accepted";
  } catch (const ContentError& error) {
    // The path is part of the searched text, so an error that names only the pointer fails the
    // test.
    EXPECT_NE(std::string(error.what()).find(path.string() + ": " + GetParam().message),
              std::string::npos)
        << error.what();
  }
}

// The numeric cases lie just or far outside their ranges: 1.5 against a limit of 1, -1 against 0,
// and 1e9 against 120. The last argument turns each entry's name into the test's name, so names
// must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    AdsConfig, BadAdsConfig,
    ::testing::Values(BadAdsFile{"UnknownKey", R"(, "colour": 1)", "/colour: unknown key"},
                      BadAdsFile{"RateAboveOne", R"(, "network": {"banner": {"fill": 1.5}})",
                                 "/network/banner/fill: expected a number from 0 to 1"},
                      BadAdsFile{"NegativeDelay", R"(, "network": {"rewarded": {"loadDelay": -1}})",
                                 "/network/rewarded/loadDelay: expected a number from 0 to 60"},
                      BadAdsFile{"EndlessShow", R"(, "network": {"second": {"showLength": 1e9}})",
                                 "/network/second/showLength: expected a number from 0 to 120"},
                      BadAdsFile{"UnknownFormat", R"(, "network": {"video": {}})",
                                 "/network/video: unknown key"}),
    [](const auto& info) { return std::string(info.param.name); });

// Loads the file from the source tree, so a mistake in the real settings fails here instead of in
// the running game.
TEST(AdsConfig, TheShippedFileIsGood) {
  const AdsConfig config =
      LoadAdsConfig(std::filesystem::path(RINGROAD_SOURCE_CONTENT_DIR) / "ads.json");
  EXPECT_EQ(config.secondInterstitial, "Android_Interstitial");
  EXPECT_EQ(config.secondRewarded, "Android_Rewarded");
  EXPECT_FALSE(config.bannerUnits.empty());
}

}  // namespace
}  // namespace ringroad
