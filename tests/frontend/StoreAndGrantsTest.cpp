/*
 * Checks the ways coins and unlocks reach the player: confirmed purchases, rewards for watched
 * videos, and claimed achievements, along with the offer timer and the promotion picture. A
 * purchase hands the simulated store a grant function that runs only on Confirm(). A video reward
 * is routed by GlobalConstant::watchvideo to the panel that asked for it. The results are read
 * back from PlayerPrefs, which the fixture empties before each test.
 */
#include "frontend/AchievementsManager.h"
#include "frontend/Data.h"
#include "frontend/FrontendFixture.h"
#include "frontend/IAPPanel.h"
#include "frontend/PromoAdsRemove.h"
#include "level/GlobalConstant.h"
#include "platform/purchases/SimulatedStore.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

class Store : public FrontendFixture {};

struct GrantCase {
  const char* grant;
  // A key listed with the value 0 must have stayed untouched, so a row can also state what its
  // bundle does not give.
  std::vector<std::pair<std::string, int>> keys;
  std::vector<const char*> lines;  // in order
};

TEST_F(Store, EveryBundleWritesItsKeysAndLogLinesThroughAConfirmedPurchase) {
  // The two level bundles differ in the modes they open: one raises modes 0 and 2 to 20, the other
  // modes 0 and 1, and each row pins the remaining mode at 0. Bundles that remove ads also log
  // that grant's line before their own, so the order of the lines matters.
  const std::vector<GrantCase> rows = {
      {"UnlockAllPurchased",
       {{"UnlockAll", 1}, {"Vehicle0", 1}, {"Vehicle28", 1}, {"Coins", 0}},
       {"Unlock All Purchased"}},
      {"UnlockAllLevelPurchased",
       {{"UnlockAllLevels", 1},
        {"Mode0LevelsUnlocked", 20},
        {"Mode2LevelsUnlocked", 20},
        {"Mode1LevelsUnlocked", 0}},
       {"Unlock All Levels Purchased"}},
      {"offerUnlockAllLevelPurchased",
       {{"Mode0LevelsUnlocked", 20}, {"Mode1LevelsUnlocked", 20}, {"Mode2LevelsUnlocked", 0}},
       {"UnLock All Levels"}},
      {"RemoveAdsPurchased", {{"RemoveAds", 1}}, {"Remove Ads Purchased"}},
      {"CoinandCarPurchased", {{"Vehicle5", 1}, {"Coins", 15000}}, {"One Ccar"}},
      {"CoinandjeepandtruckPurchased",
       {{"Vehicle14", 1}, {"Vehicle21", 1}, {"Coins", 30000}},
       {"Two Cars"}},
      {"Coinsandremoveadsandallvehiclaspurchased",
       {{"Coins", 50000}, {"Vehicle17", 1}, {"UnlockAll", 1}, {"RemoveAds", 1}},
       {"Remove Ads Purchased", "Remove ads and All Cars"}},
      {"UnlockEveryThing",
       {{"Coins", 100000}, {"UnlockEverything", 1}, {"Mode1LevelsUnlocked", 20}, {"RemoveAds", 1}},
       {"Remove Ads Purchased", "UnLock All EveryThing"}},
  };
  for (const GrantCase& row : rows) {
    // Each row starts from an empty store and log; otherwise coins and lines from earlier bundles
    // would add up.
    PlayerPrefs::Close();
    Log::Clear();
    // The grant is looked up by its name, so this also checks that each name in the table leads to
    // a function.
    ASSERT_TRUE(SimulatedStore::Purchase(row.grant, "$1", Data::GrantNamed(row.grant)));
    EXPECT_TRUE(SimulatedStore::confirming());
    EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 0) << "nothing before the answer";
    SimulatedStore::Confirm();
    for (const auto& [key, value] : row.keys) {
      EXPECT_EQ(PlayerPrefs::GetInt(key), value) << row.grant << " " << key;
    }
    std::vector<std::string> said;
    for (const LogLine& line : Log::Lines()) {
      // Lines starting with "Purchase" are left out, so that the grant's own lines can be compared
      // exactly. "Remove Ads Purchased" stays in, because only the start of the line is tested.
      if (!line.text.starts_with("Purchase")) said.push_back(line.text);
    }
    EXPECT_EQ(said, std::vector<std::string>(row.lines.begin(), row.lines.end())) << row.grant;
  }
  // An unknown name gives null instead of some default grant.
  EXPECT_EQ(Data::GrantNamed("FreeMoney"), nullptr);
}

TEST_F(Store, ACancelledPurchaseGrantsNothingAndOnlyOneAsksAtATime) {
  ASSERT_TRUE(SimulatedStore::Purchase("Coins", "$1", &Data::CoinandCarPurchased));
  // Refused while the first purchase still waits for its answer.
  EXPECT_FALSE(SimulatedStore::Purchase("More", "$1", &Data::UnlockEveryThing));
  SimulatedStore::Cancel();
  EXPECT_FALSE(SimulatedStore::confirming());
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 0);
  // Cancelling has to drop the stored grant, so a late confirmation finds nothing to run.
  SimulatedStore::Confirm();
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 0);
}

TEST_F(Store, ARewardWhosePanelIsGoneIsDropped) {
  // No panel exists in this test, so each route, including 0 and 99, has to end without paying
  // coins or choosing a level.
  for (int route : {1, 2, 3, 4, 5, 6, 7, 0, 99}) {
    GlobalConstant::watchvideo = route;
    Data::RewardedAdWatched();
  }
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey(kLevelNo));
}

TEST_F(Store, CountedRewardsPayAtTheirThresholdAndKeepTheirCounters) {
  // One reward short of the third pack's threshold, so a single video pays it later in the test.
  PlayerPrefs::SetInt(kVideo3Count, 9);
  auto* panel = Object("Store")->AddComponent<IAPPanel>();
  panel->reward2Text = TextObject("Reward 2");
  panel->RewardUser();
  // A reward without a chosen pack is not counted towards any of them.
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 0) << "nothing selected, nothing paid";
  panel->BuyCoinPack2();
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    panel->RewardUser();
    shown.push_back(panel->reward2Text->text);
  }
  // The fifth reward pays 2000 and sets the counter back, so the text shows 0 / 5 and never 5 / 5.
  EXPECT_EQ(shown, (std::vector<std::string>{"1 / 5", "2 / 5", "3 / 5", "4 / 5", "0 / 5"}));
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 2000);
  panel->BuyCoinPack3();
  // Sends the reward through the same routing as a real video instead of calling RewardUser
  // directly.
  GlobalConstant::watchvideo = GlobalConstant::kStoreRewardRoute;
  Data::RewardedAdWatched();  // the store's video pays the selected reward
  // The third pack adds 10000 to the 2000 already paid.
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 12000);
  EXPECT_EQ(PlayerPrefs::GetInt(kVideo3Count), 0);
}

TEST_F(Store, TheOfferCountdownShowsMinutesAndSecondsAfterItsPrefix) {
  auto* panel = Object("Store")->AddComponent<IAPPanel>();
  panel->timerText = TextObject("Timer");
  // Rounding goes to the even second, as in the level timer: 59.5 becomes a full minute and 58.5
  // falls to 58. Rounding also carries 299.98 up to 05:00, and negative time shows as zero.
  for (const auto& [seconds, shown] : {std::pair{59.5f, "01:00"},
                                       {58.5f, "00:58"},
                                       {0.0f, "00:00"},
                                       {-3.0f, "00:00"},
                                       {299.98f, "05:00"}}) {
    panel->UpdateLevelTimer(seconds);
    EXPECT_EQ(panel->timerText->text, std::string("LIMITED TIME OFFER ") + shown) << seconds;
  }
}

TEST_F(Store, ThePromotionShowsOnEveryThirdEnableUntilBought) {
  GameObject* object = Object("Promo", false);
  auto* promo = object->AddComponent<PromoAdsRemove>();
  promo->promotionalImage = Object("Picture", false);
  promo->isRemoveAds = true;
  std::vector<int> shownOn;
  for (int enable = 1; enable <= 8; ++enable) {
    if (enable == 8) PlayerPrefs::SetInt(kRemoveAds, 1);
    object->SetActive(true);
    if (promo->promotionalImage->activeSelf()) shownOn.push_back(enable);
    // Closing hides the picture again, so the next check sees only what the following enable
    // decided.
    promo->ClosePromo();
    object->SetActive(false);
  }
  // The first enable shows the picture, then two are skipped before the next.
  EXPECT_EQ(shownOn, (std::vector<int>{1, 4, 7}));
}

TEST_F(Store, AchievementsClaimOncePayTheirRewardAndRefreshTheMarker) {
  GameObject* object = Object("Achievements", false);
  auto* manager = object->AddComponent<AchievementsManager>();
  manager->notification = Object("Marker", false);
  for (int i = 0; i < 4; ++i) {
    // Rewards are 100, 200, 300 and 400, so the coin total tells which achievement paid.
    manager->achievements.push_back(
        {Object("Claim", false), Object("Claimed", false), Object("Tick", false), 100 * (i + 1)});
  }
  PlayerPrefs::SetInt(AchievementAvailableKey(1), 1);
  PlayerPrefs::SetInt(AchievementAvailableKey(2), 2);  // not exactly 1: not offered
  PlayerPrefs::SetInt(AchievementAvailableKey(3), 1);
  PlayerPrefs::SetInt(AchievementClaimedKey(0), 1);
  // Achievement 0 is both available and claimed; the claim wins, so it shows its tick and no
  // button.
  PlayerPrefs::SetInt(AchievementAvailableKey(0), 1);
  object->SetActive(true);
  EXPECT_TRUE(manager->achievements[0].tick->activeSelf());
  EXPECT_FALSE(manager->achievements[0].claimButton->activeSelf());
  EXPECT_TRUE(manager->achievements[1].claimButton->activeSelf());
  EXPECT_FALSE(manager->achievements[2].claimButton->activeSelf());
  EXPECT_TRUE(manager->notification->activeSelf());

  manager->ClaimAchievement(1);
  manager->ClaimAchievement(1);  // a double click pays once
  manager->ClaimAchievement(0);  // claimed already
  manager->ClaimAchievement(2);  // never available
  // Of the four calls only the first pays, giving the 200 of achievement 1.
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 200);
  // Claiming clears the marker even though another achievement waits; it is worked out again when
  // the panel is next enabled.
  EXPECT_FALSE(manager->notification->activeSelf());
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_TRUE(manager->notification->activeSelf()) << "achievement 3 still waits";
}

}  // namespace
}  // namespace ringroad
