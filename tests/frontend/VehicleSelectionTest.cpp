/*
 * Drives a garage panel of fifteen vehicles through browsing, buying, rewarded videos and the jump
 * back to the first vehicle. Each test gets its panel from one builder, acts through the panel's
 * own methods, then reads both its widgets and the stored coins and vehicle keys. Those keys are
 * shared state, so a test that needs coins or owned vehicles stores them before it builds the
 * panel.
 */
#include "frontend/VehicleSelection.h"

#include "frontend/Data.h"
#include "frontend/FrontendFixture.h"
#include "level/GlobalConstant.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

class Garage : public FrontendFixture {
 protected:
  static constexpr int kVehicles = 15;

  // The panel starts inactive and is switched on only after its lists, buttons and texts are
  // filled in, so nothing it does on activation meets an empty field. Vehicle n costs 100 * n,
  // which makes vehicle 3 cost 300.
  VehicleSelection& Panel() {
    engine.BeginConstruction();
    GameObject* panel = Object("Garage", false);
    auto* garage = panel->AddComponent<VehicleSelection>();
    for (int n = 0; n < kVehicles; ++n) {
      garage->vehicles.emplace_back(Object("Vehicle " + std::to_string(n)));
      garage->prices.push_back(100 * n);
    }
    garage->selectButton = Object("Select");
    garage->buyButton = Object("Buy");
    garage->watchvideoadunlock = Object("Watch");
    garage->notEnoughCashPanel = Object("NotEnoughCash", false);
    garage->priceText = TextObject("Price");
    garage->coinsText = TextObject("Coins");
    engine.EndConstruction();
    panel->SetActive(true);
    return *garage;
  }
};

TEST_F(Garage, AFreshGarageOwnsOnlyTheFirstVehicleAndBrowsingStopsAtItsEnds) {
  VehicleSelection& garage = Panel();
  EXPECT_FALSE(garage.watchvideoadunlock->activeSelf());
  garage.Previous();
  EXPECT_EQ(garage.currentVehicle, 0);
  garage.Next();
  EXPECT_EQ(garage.currentVehicle, 1);
  EXPECT_EQ(garage.pos.x, -VehicleSelection::kSpacing);
  EXPECT_EQ(garage.priceText->text, "BUY: 100");
  EXPECT_TRUE(garage.buyButton->activeSelf());
  // Eighteen more steps from vehicle 1 would reach 19; the index must stop at 14.
  for (int n = 0; n < kVehicles + 3; ++n) garage.Next();
  EXPECT_EQ(garage.currentVehicle, kVehicles - 1);
  garage.SelectVehicle(2);
  EXPECT_EQ(garage.priceText->text, "        : 200");
}

TEST_F(Garage, BuyingWithExactlyThePriceLeavesNothingAndACoinVideoCountsFirst) {
  PlayerPrefs::SetInt(kCoins, 300);
  VehicleSelection& garage = Panel();
  garage.SelectVehicle(3);
  garage.BuyVehicle();
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(VehicleKey(3)), 1);
  EXPECT_TRUE(garage.selectButton->activeSelf());

  garage.BuyCoinPack1();
  EXPECT_EQ(GlobalConstant::watchvideo, GlobalConstant::kGarageCoinsRoute);
  Data::RewardedAdWatched();
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 500);
  // Vehicle 6 costs exactly these 600 coins, so a panel still counting on the earlier 500 would
  // refuse the sale.
  PlayerPrefs::SetInt(kCoins, 600);  // a payout by another panel while the garage stays open
  garage.SelectVehicle(6);
  garage.BuyVehicle();
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 0) << "the payout was counted, not written over";

  garage.SelectVehicle(9);
  garage.BuyVehicle();
  EXPECT_TRUE(garage.notEnoughCashPanel->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(VehicleKey(9)), 0);
}

TEST_F(Garage, TheUnlockVideoOwnsTheShownVehicle) {
  VehicleSelection& garage = Panel();
  garage.SelectVehicle(4);
  garage.watchvideoadtounlock();
  Data::RewardedAdWatched();
  EXPECT_EQ(PlayerPrefs::GetInt(VehicleKey(4)), 1);
  EXPECT_FALSE(garage.watchvideoadunlock->activeSelf());
}

// The expected shift is 20 times the first vehicle not owned among 1, 4, 7, 10 and 13: owning 1
// gives 4 * 20 = 80, although 2 and 3 are not owned either. With all five owned nothing moves, and
// the current vehicle stays 5.
TEST_F(Garage, BackToTheFirstVehicleGoesBackFromTheFirstOneNotOwned) {
  for (const auto& [owned, shift] : {std::pair{std::vector<int>{}, 20.0f},
                                     {std::vector<int>{1}, 80.0f},
                                     {std::vector<int>{1, 4}, 140.0f},
                                     {std::vector<int>{1, 4, 7, 10, 13}, 0.0f}}) {
    PlayerPrefs::Close();
    for (int n : owned) PlayerPrefs::SetInt(VehicleKey(n), 1);
    VehicleSelection& garage = Panel();
    garage.currentVehicle = 5;
    garage.backselection1();
    EXPECT_EQ(garage.pos.x, shift) << owned.size();
    EXPECT_EQ(garage.currentVehicle, shift == 0 ? 5 : 0) << owned.size();
  }
}

}  // namespace
}  // namespace ringroad
