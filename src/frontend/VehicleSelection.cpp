/*
 * Runs the garage: stepping through the vehicles, showing their figures, and getting them with
 * coins, a video or a bundle. currentVehicle is the index shared by the vehicle, price and figure
 * lists, and vehiclesUnlocked mirrors the ownership kept in the preferences. Next and Previous
 * only move the target in pos and swap the buttons, while Update glides the carousel and the bars
 * towards their targets. Coins live in the preferences too, so code that changes them reads the
 * stored balance first. Continue stores the chosen vehicle and moves on to the modes.
 */
#include "frontend/VehicleSelection.h"

#include <cmath>

#include "ads/RewardedVideoRequest.h"
#include "ads/WithMediator.h"
#include "level/GlobalConstant.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"
#include "services/ButtonClick.h"

namespace ringroad {
namespace {

// The share of the remaining gap closed in one frame: a bar at 0 with a target of 1 goes to 0.05,
// then 0.0975, slowing as it gets near.
constexpr float kBarFollow = 0.05f;
constexpr float kCarouselFollow = 0.2f;
constexpr float kTurnDegreesPerFrame = 1;
constexpr float kLoadingSeconds = 3;
constexpr int kCoinVideoReward = 500;
constexpr int kUnlockAllBonus = 10000;

// Vehicles whose ownership decides how far the carousel goes back: the first one not owned.
constexpr int kBackSteps[] = {1, 4, 7, 10, 13};

}  // namespace

void VehicleSelection::Reflect(ClassBuilder<VehicleSelection>& reg) {
  using V = VehicleSelection;
  reg.Field("vehicles", &V::vehicles);
  reg.Field("prices", &V::prices);
  reg.Field("race", &V::race);
  reg.Field("brake", &V::brake);
  reg.Field("handling", &V::handling);
  reg.Field("selectButton", &V::selectButton);
  reg.Field("buyButton", &V::buyButton);
  reg.Field("unlockallnewbtn", &V::unlockallnewbtn);
  reg.Field("watchvideoadunlock", &V::watchvideoadunlock);
  reg.Field("Selectionpanel", &V::Selectionpanel);
  reg.Field("watchvideopanelpanel", &V::watchvideopanelpanel);
  reg.Field("mainPanel", &V::mainPanel);
  reg.Field("modeSelectionPanel", &V::modeSelectionPanel);
  reg.Field("notEnoughCashPanel", &V::notEnoughCashPanel);
  reg.Field("promopanel", &V::promopanel);
  reg.Field("Loading", &V::Loading);
  reg.Field("raceFillBar", &V::raceFillBar);
  reg.Field("brakeFillBar", &V::brakeFillBar);
  reg.Field("handlingFillBar", &V::handlingFillBar);
  reg.Field("priceText", &V::priceText);
  reg.Field("coinsText", &V::coinsText);
  reg.Field("next", &V::next);
  reg.Field("perivous", &V::perivous);
  reg.Field("objpar", &V::objpar);
  reg.Field("currentVehicle", &V::currentVehicle);
  reg.Field("coins", &V::coins);
  reg.Field("pos", &V::pos);
  reg.Method("Next", &V::Next);
  reg.Method("Previous", &V::Previous);
  reg.Method("SelectVehicle", &V::SelectVehicle);
  reg.Method("BuyVehicle", &V::BuyVehicle);
  reg.Method("BuyCoinPack1", &V::BuyCoinPack1);
  reg.Method("ShowRewardedAd", &V::ShowRewardedAd);
  reg.Method("watchvideoadtounlock", &V::watchvideoadtounlock);
  reg.Method("ShowVehiclesAd", &V::ShowVehiclesAd);
  reg.Method("Continue", &V::Continue);
  reg.Method("Continue1", &V::Continue1);
  reg.Method("backselection1", &V::backselection1);
  reg.Method("Back", &V::Back);
  reg.Method("Loadingwait", &V::Loadingwait);
  reg.Method("CloseNotEnoughCashPanel", &V::CloseNotEnoughCashPanel);
  reg.Method("VehiclesPurchased", &V::VehiclesPurchased);
  reg.Method("OpenStore", &V::OpenStore);
  reg.Method("UnLockAll", &V::UnLockAll);
  reg.Method("RewardUser", &V::RewardUser);
  reg.Method("BuyVehicleWatchVideoad", &V::BuyVehicleWatchVideoad);
  reg.Method("UnLockAllDone", &V::UnLockAllDone);
}

void VehicleSelection::Awake() {
  // Sized by the prices, so a vehicle without a price has no ownership flag and, apart from
  // vehicle 0, counts as not owned.
  vehiclesUnlocked.assign(prices.size(), false);
}

void VehicleSelection::OnEnable() {
  WithMediator([](AdsMediatorManagerTq& mediator) { mediator.showBanner(); });
  coins = PlayerPrefs::GetInt(kCoins);
  ShowCoins();
  // Marks the garage as open; Back sets it to 0 again.
  PlayerPrefs::SetInt(kCarSelectionPanel, 1);
  // Ownership is read again at each enabling, which picks up vehicles granted while the garage was
  // closed.
  for (std::size_t n = 0; n < vehiclesUnlocked.size(); ++n) {
    vehiclesUnlocked[n] = PlayerPrefs::GetInt(VehicleKey(static_cast<int>(n))) != 0;
  }
  // The first vehicle is free, whatever the preferences say.
  if (!vehiclesUnlocked.empty()) vehiclesUnlocked[0] = true;
  SetActive(watchvideoadunlock, !Owned(currentVehicle));
}

void VehicleSelection::Update() {
  const auto follow = [](const Ref<Image>& bar, float target) {
    if (bar) bar->SetFillAmount(bar->fillAmount() + kBarFollow * (target - bar->fillAmount()));
  };
  follow(raceFillBar, BarTarget(race));
  follow(brakeFillBar, BarTarget(brake));
  follow(handlingFillBar, BarTarget(handling));
  if (objpar) {
    Transform& carousel = objpar->transform();
    // Covers a fifth of what is left each frame: a gap of 10 shrinks to 8, then 6.4.
    carousel.SetPosition(carousel.position() + kCarouselFollow * (pos - carousel.position()));
  }
  if (currentVehicle >= 0 && currentVehicle < static_cast<int>(vehicles.size())) {
    if (GameObject* shown = vehicles[static_cast<std::size_t>(currentVehicle)].Get()) {
      // The turn is a fixed angle per frame and does not take the frame time into account.
      shown->transform().Rotate({0, 1, 0}, kTurnDegreesPerFrame);
    }
  }
}

float VehicleSelection::BarTarget(const std::vector<float>& values) const {
  const auto i = static_cast<std::size_t>(currentVehicle);
  // The sign is tested before the index is used, since a negative currentVehicle turns into a huge
  // unsigned one. A vehicle without a figure gets an empty bar.
  return currentVehicle >= 0 && i < values.size() ? values[i] : 0;
}

// Vehicle 0 is owned even when the flag list is empty; an index outside the list is not owned.
bool VehicleSelection::Owned(int vehicle) const {
  return vehicle == 0 || (vehicle > 0 && vehicle < static_cast<int>(vehiclesUnlocked.size()) &&
                          vehiclesUnlocked[static_cast<std::size_t>(vehicle)]);
}

// Sets the select, buy and video buttons from one ownership test, so the select button never shows
// together with the other two.
void VehicleSelection::ShowOwnership() {
  const bool owned = Owned(currentVehicle);
  SetActive(selectButton, owned);
  SetActive(buyButton, !owned);
  SetActive(watchvideoadunlock, !owned);
  if (!owned && priceText && currentVehicle < static_cast<int>(prices.size())) {
    priceText->text = "BUY: " + std::to_string(prices[static_cast<std::size_t>(currentVehicle)]);
  }
}

void VehicleSelection::ShowCoins() {
  if (coinsText) coinsText->text = std::to_string(coins);
}

void VehicleSelection::Next() {
  PlayButtonClick();
  const int last = static_cast<int>(vehicles.size()) - 1;
  // Stops at the end of the list. With no vehicles, last is -1 and the step is refused as well.
  if (currentVehicle >= last) return;
  currentVehicle += 1;
  // The row slides left as the index goes up, one spacing per vehicle, and Previous takes the same
  // amount back. The two have to stay equal for the row to match the index.
  pos.x -= kSpacing;
  if (currentVehicle < last) {
    SetActive(perivous, true);
  } else {
    SetActive(next, false);
  }
  ShowOwnership();
}

void VehicleSelection::Previous() {
  PlayButtonClick();
  if (currentVehicle <= 0) return;
  currentVehicle -= 1;
  pos.x += kSpacing;
  if (currentVehicle > 0) {
    SetActive(next, true);
  } else {
    // Back at vehicle 0 there is nothing further to the left, so the arrow goes.
    SetActive(perivous, false);
  }
  ShowOwnership();
}

// Jumps to a vehicle by its index instead of by steps and sets the buttons to suit its ownership.
void VehicleSelection::SelectVehicle(int i) {
  currentVehicle = i;
  if (Owned(i)) {
    SetActive(unlockallnewbtn, false);
    SetActive(selectButton, true);
    SetActive(buyButton, false);
  } else {
    SetActive(selectButton, false);
    SetActive(unlockallnewbtn, true);
    SetActive(buyButton, true);
    // The index comes from the caller, so it is checked against the list before the price is read.
    if (priceText && i >= 0 && i < static_cast<int>(prices.size())) {
      priceText->text = "        : " + std::to_string(prices[static_cast<std::size_t>(i)]);
    }
  }
  PlayButtonClick();
}

void VehicleSelection::BuyVehicle() {
  PlayButtonClick();
  // Awake sized vehiclesUnlocked from this same list, so the one check covers both the price and
  // the flag written below.
  if (currentVehicle < 0 || currentVehicle >= static_cast<int>(prices.size())) return;
  // Coins another panel paid while the garage stayed open count, and are never written over.
  coins = PlayerPrefs::GetInt(kCoins);
  const int price = prices[static_cast<std::size_t>(currentVehicle)];
  // A balance equal to the price is enough: 5000 coins buy a vehicle at 5000 and leave 0.
  if (coins < price) {
    SetActive(notEnoughCashPanel, true);
    return;
  }
  vehiclesUnlocked[static_cast<std::size_t>(currentVehicle)] = true;
  {
    // The vehicle and its price reach the store together, so a cut keeps both or neither.
    const PlayerPrefs::Transaction purchase;
    PlayerPrefs::SetInt(VehicleKey(currentVehicle), 1);
    coins -= price;
    PlayerPrefs::SetInt(kCoins, coins);
  }
  ShowCoins();
  SetActive(buyButton, false);
  SetActive(unlockallnewbtn, false);
  SetActive(selectButton, true);
  SetActive(watchvideoadunlock, false);
}

void VehicleSelection::BuyCoinPack1() {
  // The route tells this request apart from the unlocking one, which otherwise asks for the video
  // in the same way.
  GlobalConstant::watchvideo = GlobalConstant::kGarageCoinsRoute;
  ShowRewardedAd();
}

void VehicleSelection::ShowRewardedAd() {
  RequestRewardedVideo();
}

void VehicleSelection::watchvideoadtounlock() {
  // Set before the request, so the reward for this video goes to unlocking and not to coins.
  GlobalConstant::watchvideo = GlobalConstant::kGarageUnlockRoute;
  ShowVehiclesAd();
}

void VehicleSelection::ShowVehiclesAd() {
  RequestRewardedVideo();
}

void VehicleSelection::Continue() {
  gameObject().SetActive(false);
  SetActive(modeSelectionPanel, true);
  PlayButtonClick();
  // The one place where this class stores the chosen vehicle; browsing alone changes nothing for
  // the level. Disabling the object above does not cut this call short.
  PlayerPrefs::SetInt(kCurrentVehicle, currentVehicle);
}

void VehicleSelection::Continue1() {
  SetActive(watchvideopanelpanel, false);
  SetActive(Selectionpanel, true);
}

// Brings the carousel back to the first vehicle on leaving the video panel. The distance is taken
// from the first vehicle in kBackSteps that is not owned.
void VehicleSelection::backselection1() {
  for (int vehicle : kBackSteps) {
    if (PlayerPrefs::GetInt(VehicleKey(vehicle)) == 0) {
      // With vehicle 1 owned and 4 not, the row moves back by four spacings, undoing four steps of
      // Next. When all the listed vehicles are owned, both the row and the index stay as they are.
      pos.x += kSpacing * static_cast<float>(vehicle);
      currentVehicle = 0;
      break;
    }
  }
  SetActive(watchvideopanelpanel, false);
  SetActive(Selectionpanel, true);
}

void VehicleSelection::Back() {
  PlayerPrefs::SetInt(kCarSelectionPanel, 0);
  SetActive(Loading, true);
  // The main panel comes up after the pause, in Loadingwait, which also disables the garage; until
  // then the garage stays enabled under the loading panel.
  Invoke("Loadingwait", kLoadingSeconds);
  PlayButtonClick();
}

void VehicleSelection::Loadingwait() {
  SetActive(mainPanel, true);
  SetActive(Loading, false);
  // Comes last, once the main panel is already showing.
  gameObject().SetActive(false);
}

void VehicleSelection::CloseNotEnoughCashPanel() {
  SetActive(notEnoughCashPanel, false);
}

void VehicleSelection::VehiclesPurchased() {
  SetActive(buyButton, false);
  SetActive(selectButton, true);
  // Keeps the length and sets each flag, so stepping on shows the vehicles as owned straight away.
  vehiclesUnlocked.assign(vehiclesUnlocked.size(), true);
}

void VehicleSelection::OpenStore() {
  PlayButtonClick();
}

// An offer the garage can bind that has nothing of its own to do.
void VehicleSelection::UnLockAll() {}

void VehicleSelection::RewardUser() {
  // Starts from the stored balance and not from the member, which may be out of date: 1300 stored
  // becomes 1800.
  coins = PlayerPrefs::GetInt(kCoins) + kCoinVideoReward;
  PlayerPrefs::SetInt(kCoins, coins);
  ShowCoins();
}

void VehicleSelection::BuyVehicleWatchVideoad() {
  SetActive(buyButton, false);
  SetActive(watchvideoadunlock, false);
  SetActive(selectButton, true);
  if (currentVehicle >= 0 && currentVehicle < static_cast<int>(vehiclesUnlocked.size())) {
    // The flag makes the vehicle owned for this visit, and the stored key below keeps it for later
    // ones.
    vehiclesUnlocked[static_cast<std::size_t>(currentVehicle)] = true;
  }
  PlayerPrefs::SetInt(VehicleKey(currentVehicle), 1);
}

void VehicleSelection::UnLockAllDone() {
  vehiclesUnlocked.assign(vehiclesUnlocked.size(), true);
  // The bundle's bonus is added to a fresh reading of the balance, so coins paid elsewhere in the
  // meantime are kept.
  coins = PlayerPrefs::GetInt(kCoins) + kUnlockAllBonus;
  PlayerPrefs::SetInt(kCoins, coins);
  ShowCoins();
  SetActive(buyButton, false);
  SetActive(promopanel, false);
}

}  // namespace ringroad
