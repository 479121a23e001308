// The level's buttons: pause, leaving the level, the rate prompt and the completions the reward
// routing calls back into.
#include <cmath>
#include <string>

#include "ads/RewardedVideoRequest.h"
#include "ads/WithMediator.h"
#include "level/GameManager.h"
#include "level/GlobalConstant.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "progress/Coins.h"
#include "progress/ProgressKeys.h"
#include "services/ButtonClick.h"

namespace ringroad {

namespace {

// From 13 the step still leads to 14, the last numbered level.
constexpr int kLastNextFrom = 13;  // Next on 14 or free roam plays the same level again

}  // namespace

void GameManager::Pause() {
  // Time and volume are set through static calls, not on this level's objects, so each way out of
  // the pause has to put the time scale back itself.
  Time::SetTimeScale(0);
  AudioListener::SetVolume(0);
  SetActive(pausePanel, true);
  SetActive(gameplayPanel, false);
  SetActive(vehicleObj, false);
}

void GameManager::Resume() {
  Time::SetTimeScale(1);
  SetActive(pausePanel, false);
  SetActive(gameplayPanel, true);
  SetActive(vehicleObj, true);
  // The stored setting decides the volume here; a plain 1 would unmute a player who plays without
  // sound.
  ApplySoundSetting();
  PlayButtonClick();
}

void GameManager::Home() {
  Time::SetTimeScale(1);
  SceneManager::LoadScene(kMenuScene);
  PlayButtonClick();
}

void GameManager::Homep() {
  Home();
}

void GameManager::Restart() {
  Time::SetTimeScale(1);
  // The stored level number is left alone, so the new controller's SetUp picks the same level
  // again.
  SceneManager::LoadScene(SceneManager::GetActiveScene().name);
  PlayButtonClick();
}

void GameManager::Restartp() {
  Restart();
}

void GameManager::Next() {
  if (currentLevel <= kLastNextFrom) {
    currentLevel += 1;
    // Stored before the scene loads, because the next controller learns its level from this key:
    // leaving 4 stores 5.
    PlayerPrefs::SetInt(kLevelNo, currentLevel);
  }
  Time::SetTimeScale(1);
  SceneManager::LoadScene(kLevelScene);
  PlayButtonClick();
}

void GameManager::reset() {
  if (!vehicleObj) return;
  Transform& placed = vehicleObj->transform();
  // Lifted 1.5 units first, to come free of whatever the vehicle is resting on or stuck in.
  placed.SetPosition(placed.position() + Vector3(0, 1.5f, 0));
  // Upright on its own heading: a rescue should not also turn the player round.
  const Vector3 forward = placed.forward();
  // Only the x and z parts of the forward direction count, which drops pitch and roll: forward (0,
  // 0, 1) gives 0 degrees and (1, 0, 0) gives 90. A result that is not finite falls back to 0.
  const float heading = glm::degrees(std::atan2(forward.x, forward.z));
  placed.SetRotation(EulerDegrees({0, std::isfinite(heading) ? heading : 0, 0}));
  // Speed and spin from before the rescue would otherwise carry on and could tip the vehicle over
  // again.
  if (auto* body = vehicleObj->GetComponent<Rigidbody>()) {
    body->SetVelocity(Vector3(0.0f));
    body->SetAngularVelocity(Vector3(0.0f));
  }
}

void GameManager::rateus() {
  PlayButtonClick();
  // A stored 1 keeps SuccessSequence from raising the prompt again; rateusno stores the same.
  PlayerPrefs::SetInt(kRateUs, 1);
  SetActive(Rateuspanel, false);
  SetActive(missionCompletePanel, true);
  SetActive(Rateing, true);
}

void GameManager::rateusno() {
  PlayButtonClick();
  PlayerPrefs::SetInt(kRateUs, 1);
  SetActive(Rateuspanel, false);
  SetActive(Rateing, true);
  SetActive(missionCompletePanel, true);
}

// The answer is not stored, so the prompt returns once the success counter has climbed back to 3.
void GameManager::rateuslater() {
  PlayButtonClick();
  SetActive(Rateuspanel, false);
  SetActive(missionCompletePanel, true);
}

void GameManager::BuyCoinPack1() {
  currentReward = 1;
}

void GameManager::RewardUser() {
  // Pays only after BuyCoinPack1 has set the reward to 1.
  if (currentReward != 1) return;
  // The namespace is spelled out because the member AddCoins hides the free function, and the
  // member only animates the reward text.
  const int coins = ringroad::AddCoins(300);
  if (coinsText) coinsText->text = std::to_string(coins);
}

// Offers the scene can bind that have nothing to sell yet.
void GameManager::ShowRewardedAd() {}
void GameManager::Unlockall() {}
void GameManager::UnlockallLevels() {}

void GameManager::OnEnable() {
  WithMediator([](AdsMediatorManagerTq& mediator) {
    mediator.showBanner();
    mediator.HideRectBanner();
  });
}

void GameManager::DoubleReward() {
  // The video request takes no argument, so the route has to be set before it to say which reward
  // is being asked for.
  GlobalConstant::watchvideo = GlobalConstant::kDoubleRewardRoute;
  ShowDoubleRewarde();
}

void GameManager::ShowDoubleRewarde() {
  RequestRewardedVideo();
}

void GameManager::SkipLevel() {
  PlayButtonClick();
  GlobalConstant::watchvideo = GlobalConstant::kSkipLevelRoute;
  RequestRewardedVideo();
}

void GameManager::FailSkipLevel() {
  PlayButtonClick();
  GlobalConstant::watchvideo = GlobalConstant::kSkipAfterFailureRoute;
  RequestRewardedVideo();
}

// Needs SuccessSequence to have run, since that is where doublereward gets the level's reward. The
// count-up continues from the shown amount: a reward of 500 counted from 0 goes on from 500 to
// 1000.
void GameManager::DoubleRewardDone() {
  // Paid the moment the video is earned; the second count-up only shows it.
  ringroad::AddCoins(doublereward);
  if (kDoubleRewardButton < button.size()) SetActive(button[kDoubleRewardButton], false);
  Invoke("NewRewarded", 0.5f);
}

void GameManager::SkipLevelDone() {
  // Setting win also makes Update run HandOverWin, whose delayed MissionComplete then finds the
  // level already ended and returns.
  win = true;
  MissionComplete();
}

void GameManager::FailSkipLevelDone() {
  // Must come before Next, which raises currentLevel. With 5 stored and level 4 failed nothing
  // needs unlocking, but after Next the level would read 5 and wrongly raise the store to 6.
  UnlockNextLevel();
  Next();
}

}  // namespace ringroad
