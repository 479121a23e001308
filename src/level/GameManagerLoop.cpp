// The level's frame: opponent top-ups, the screenshot key, the counter, bought offers and the
// win hand-off.
#include <cstdio>
#include <string>

#include "level/GameManager.h"
#include "level/LevelData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Random.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Screenshots.h"
#include "platform/vehicle/AiDriver.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

namespace {

constexpr int kFirstTopUpLevel = 11;

// Pads to at least two digits and never cuts: 7 gives 07 and 123 stays 123.
std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

void GameManager::Update() {
  TopUpOpponents();
  if (Input::GetKeyDown(KeyCode::P) && ss) {
    // Capture reports failure through the returned text, where empty means success; a failure is
    // logged and the level goes on.
    if (std::string error = Screenshots::Capture(ss->text); !error.empty()) Log::Info(error);
  }
  RefreshCounter();
  HideBoughtOffers();
  if (win) HandOverWin();
  // The opponents stop chasing the player once the level is won or lost.
  AiDriver::SetRaceOver(win || gameover);
}

void GameManager::TopUpOpponents() {
  // Lets each knock-out count be judged once. On level 12, a count of 1 exceeds swapncount 0 and
  // reopens the check; the next frame spawns an opponent and sets swapncount to 1. A count of 2
  // does the same, while 3 is over the level's limit and spawns nothing.
  if (!oncetime) {
    oncetime = true;
    const int n = EnemyCarCount;
    const bool freeRoam = currentLevel == kFreeRoamLevel;
    // Levels 11 to 14 bring in one opponent for each of the first 1 to 4 knock-outs; free roam
    // one for every knock-out.
    const bool spawn = freeRoam ? n >= 1 && !enemycounter
                                : currentLevel >= kFirstTopUpLevel && currentLevel <= kLastLevel &&
                                      n >= 1 && n <= currentLevel - kFirstTopUpLevel + 1;
    if (spawn) {
      // Free roam brings in no further opponent until this flag is cleared again.
      if (freeRoam) enemycounter = true;
      // Recorded before the lookup, so a scene short of templates or points logs once for this
      // count instead of trying again every frame.
      swapncount = n;
      const int choices = freeRoam ? 2 : 6;
      // Template and point are drawn separately, so any pairing can come up. The draw ignores the
      // real list sizes, which is why both are checked below: a draw of 5 on a list of 4 spawns
      // nothing.
      const auto t = static_cast<std::size_t>(Random::Range(0, choices));
      const auto p = static_cast<std::size_t>(Random::Range(0, choices));
      if (const LevelData* record = CurrentLevelData()) {
        const std::vector<Prefab>& templates = record->TemplatesFor(currentVehicle);
        const auto& points = freeRoam ? record->SwpanPointsfreemode : record->SwpanPoints;
        if (t < templates.size() && p < points.size() && points[p]) {
          Instantiate(templates[t], points[p]->transform().position(), Quaternion(1, 0, 0, 0));
        } else {
          Log::Info("GameManager: level " + std::to_string(currentLevel) +
                    " has too few opponents or spawn points to top up");
        }
      }
    }
  }
  if (EnemyCarCount > swapncount) oncetime = false;
}

void GameManager::RefreshCounter() {
  if (!checkspoint) return;
  // Free roam shows the collected checkpoints alone; a level shows a pair such as 03/10.
  checkspoint->text = PlayerPrefs::GetInt(kMode) == kFreeRoamMode
                          ? std::to_string(CollectCheckPoint)
                          : TwoDigits(EnemyCarCount) + "/" + TwoDigits(totalcheckpoint);
}

void GameManager::HideBoughtOffers() {
  // The store is looked at each frame, so a purchase made during the level hides its button on the
  // next one. The flag then leaves the button alone until SetUp clears it.
  if (PlayerPrefs::GetInt(kUnlockAll) == 1 && !once) {
    if (unlockbtn) unlockbtn->SetActive(false);
    once = true;
  }
  if (PlayerPrefs::GetInt(kUnlockAllLevels) == 1 && !once1) {
    if (unlockalllevels) unlockalllevels->SetActive(false);
    once1 = true;
  }
}

// Runs every frame while win is set, asking for MissionComplete each time; the first call to
// arrive ends the level and the isGameOver check drops the others.
void GameManager::HandOverWin() {
  // A win takes precedence over a loss flagged in the meantime.
  gameover = false;
  if (movecamer) movecamer->SetActive(true);
  if (gameplayPanel) gameplayPanel->SetActive(false);
  if (missionFailPanel) missionFailPanel->SetActive(false);
  // Three seconds of the winning view, to which SuccessSequence adds two more before the panel
  // opens.
  Invoke("MissionComplete", 3);
}

}  // namespace ringroad
