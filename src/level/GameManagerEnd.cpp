// How a level ends: the success and failure sequences, the reward count-ups and the unlock of
// the next level.
#include <string>

#include "level/GameManager.h"
#include "level/WinCamera.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/Coins.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

namespace {

constexpr int kLastUnlockableFrom = 13;  // raising 13 unlocks the last level, 14

}  // namespace

void GameManager::UnlockNextLevel() {
  const std::string key = ModeLevelsUnlockedKey(currentMode);
  const int unlocked = PlayerPrefs::GetInt(key);
  // Only playing the newest unlocked level or a later one moves the store, and by a single step.
  // With 4 stored, finishing 4 gives 5, while replaying 2 changes nothing; at 14 it stops.
  if (unlocked <= kLastUnlockableFrom && currentLevel >= unlocked)
    PlayerPrefs::SetInt(key, unlocked + 1);
}

void GameManager::MissionComplete() {
  // Shared with MissionFail: whichever ending comes first stands. It also turns away the repeated
  // calls HandOverWin schedules, so the reward is paid once.
  if (isGameOver) return;
  isGameOver = true;
  SetActive(gameplayPanel, false);
  {
    // The unlock and the reward reach the store together, so neither a cut nor leaving during
    // the count-up can keep one without the other; the count-up only shows the reward.
    const PlayerPrefs::Transaction together;
    UnlockNextLevel();
    ringroad::AddCoins(levelreward);
  }
  // Both ends of the pitch and volume ranges go to 0, leaving the engine no audible value between
  // them.
  if (auto* vehicle = vehicleObj ? vehicleObj->GetComponent<VehicleController>() : nullptr) {
    vehicle->minEngineSoundPitch = 0;
    vehicle->maxEngineSoundPitch = 0;
    vehicle->minEngineSoundVolume = 0;
    vehicle->maxEngineSoundVolume = 0;
  }
  StartSequence(SuccessSequence());
}

Sequence GameManager::SuccessSequence() {
  // Two waits of one second each, during which the vehicle can still roll before it is frozen.
  co_await waitHalfSec;
  co_await waitHalfSec;
  if (auto* body = vehicleObj ? vehicleObj->GetComponent<Rigidbody>() : nullptr) {
    body->SetKinematic(true);
  }
  ApplySoundSetting();
  // Has to be set before the buttons appear, because DoubleRewardDone pays this amount.
  doublereward = levelreward;
  // This is the member, which only counts the text up; MissionComplete has already paid the coins.
  AddCoins(levelreward);
  SetActive(missionCompletePanel, true);
  const int watched = PlayerPrefs::GetInt(kWatchAdCount);
  // Counts 0, 1, 2 and then stays at 2.
  PlayerPrefs::SetInt(kWatchAdCount, watched == 2 ? 2 : watched + 1);
  Analytics::SendProgression(
      ProgressionStatus::Complete,
      "Mode" + std::to_string(currentMode) + "Level Complete" + std::to_string(currentLevel));
  rateuscounter += 1;
  // A freshly loaded level adds 1 to the stored count, so the prompt comes with the third success,
  // as long as no answer has been stored.
  PlayerPrefs::SetInt(kRateUsConter, PlayerPrefs::GetInt(kRateUsConter) + rateuscounter);
  if (PlayerPrefs::GetInt(kRateUsConter) >= 3 && PlayerPrefs::GetInt(kRateUs) == 0) {
    SetActive(Rateuspanel, true);
    rateuscounter = 0;
    Log::Info(std::to_string(PlayerPrefs::GetInt(kRateUsConter)));
    // Cleared so that a player who chose later gets three more successes before being asked again.
    PlayerPrefs::SetInt(kRateUsConter, 0);
  }
}

void GameManager::MissionFail() {
  if (isGameOver) return;
  isGameOver = true;
  SetActive(gameplayPanel, false);
  StartSequence(FailureSequence());
}

Sequence GameManager::FailureSequence() {
  co_await waitHalfSec;
  ApplySoundSetting();
  Analytics::SendProgression(
      ProgressionStatus::Fail,
      "Mode" + std::to_string(currentMode) + "Time Over" + std::to_string(currentLevel));
  // Read after the wait, so a reason noted within that second still reaches the panel.
  if (Text* reason = failReasonText.Get()) reason->text = failReason;
  SetActive(missionFailPanel, true);
}

void GameManager::NoteFailReason(const std::string& reason) {
  if (failReason.empty()) failReason = reason;
}

void GameManager::AddCoins(int moneyAdd) {
  StartSequence(CountUp(moneyAdd));
}

void GameManager::AddCoins2(int moneyAdd) {
  StartSequence(AddCoins2Sequence(moneyAdd));
}

Sequence GameManager::CountUp(int moneyAdd) {
  // The content check keeps the steps above 0; a component set up by hand still counts in one.
  const int steps = numOfiteration > 0 ? numOfiteration : 1;
  // Whole-number steps lose the remainder, which is added at the end. A reward of 500 in 30 steps
  // adds 16 each time up to 480, then the last 20. A reward smaller than the step count shows no
  // change until that final add.
  const int conut = moneyAdd / steps;
  const int reminder = moneyAdd - conut * steps;
  if (coinsSource) coinsSource->Play();
  for (int i = 0; i < steps; ++i) {
    tempMoney = SaturatingAdd(tempMoney, conut);
    if (totallevelsreward) totallevelsreward->text = std::to_string(tempMoney);
    co_await Seconds(rate);
  }
  tempMoney = SaturatingAdd(tempMoney, reminder);
  if (totallevelsreward) totallevelsreward->text = std::to_string(tempMoney);
  if (coinsSource) coinsSource->Stop();
  // Revealed last, so the buttons cannot be pressed while the amount is still climbing.
  for (const Ref<GameObject>& shown : button) SetActive(shown, true);
}

Sequence GameManager::AddCoins2Sequence(int moneyAdd) {
  // Waits for the whole count-up, because its last act shows every button again, including the
  // doubling one that must stay hidden after use.
  co_await CountUp(moneyAdd);
  if (kDoubleRewardButton < button.size()) SetActive(button[kDoubleRewardButton], false);
}

void GameManager::NewRewarded() {
  AddCoins2(doublereward);
}

// Switches to the winner's view: each WinCamera on the movecamer object is given the player's
// vehicle to follow.
void GameManager::done() {
  SetActive(movecamer, true);
  SetActive(gameplayPanel, false);
  if (movecamer) {
    for (const auto& component : movecamer->components()) {
      if (auto* camera = dynamic_cast<WinCamera*>(component.get()))
        camera->FollowWinner(vehicleObj);
    }
  }
  SetActive(missionFailPanel, false);
}

}  // namespace ringroad
