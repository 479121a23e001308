/*
 * Prepares a level as its scene comes up: the run's flags are cleared, the stored vehicle and
 * level are looked up, and the map, layout, view distance and vehicle are set to match. Awake
 * hands over to SetUp, which splits on the stored mode into a numbered level or free roam. The
 * vehicleObj and currentLevel settled there are what the button, frame and ending methods work on
 * afterwards. The vehicle must be picked before Follow and PlaceVehicle run, since both quietly do
 * nothing without one.
 */
#include "level/GameManager.h"

#include <algorithm>
#include <string>

#include "level/GlobalConstant.h"
#include "level/LevelData.h"
#include "level/LevelRecords.h"
#include "platform/analytics/Analytics.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/minimap/Minimap.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/time/Time.h"
#include "platform/vehicle/VehicleSettings.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

Ref<GameManager> GameManager::instance;

namespace {

constexpr int kMemoryForQuality = 2048;  // megabytes

// The main camera may be built after this component in the scene's batch.
Camera* MainCamera() {
  if (Camera* camera = Camera::main()) return camera;
  GameObject* tagged = GameObject::FindWithTag("MainCamera");
  return tagged ? tagged->GetComponent<Camera>() : nullptr;
}

// Without a main camera the distance is simply not applied.
void SetFarClip(float distance) {
  if (Camera* camera = MainCamera()) camera->farClipPlane = distance;
}

void Follow(const Ref<GameObject>& map, const Ref<GameObject>& target) {
  if (!map || !target) return;
  if (auto* minimap = map->GetComponent<Minimap>()) minimap->Follow(&target->transform());
}

// A stored index the scene's lists do not cover (an old or hand-edited store) plays the nearest
// one the scene has, said once in the log.
int NearestIndex(int stored, int count, const char* key) {
  // With an empty list the upper bound is held at 0 rather than -1, so the result is 0 even though
  // no entry exists and callers still have to check the size. A stored 17 with 15 entries gives
  // 14, a stored -2 gives 0.
  const int nearest = std::clamp(stored, 0, std::max(count - 1, 0));
  if (nearest != stored) {
    Log::Info(std::string("GameManager: stored ") + key + " " + std::to_string(stored) +
              " is outside the scene's 0 to " + std::to_string(count - 1) + "; playing " +
              std::to_string(nearest));
  }
  return nearest;
}

}  // namespace

void GameManager::Awake() {
  SetUp();
}

void GameManager::SetUp() {
  vehiclesdemagecount = 0;
  if (vehiclesdemagebarfilling) vehiclesdemagebarfilling->SetFillAmount(1);
  // Whole seconds: the fraction is dropped.
  startTime = static_cast<int>(Time::time);
  enemycounter = false;
  once1 = false;
  instance = this;
  win = false;
  gameover = false;
  VehicleSettings::SetMobileController(MobileController::TouchScreen);
  ApplySoundSetting();
  if (coinsText) coinsText->text = std::to_string(PlayerPrefs::GetInt(kCoins));
  PlayerPrefs::SetInt(kSceneno, 2);
  once = false;
  Application::targetFrameRate = 300;
  CollectCheckPoint = 0;

  currentVehicle = NearestIndex(PlayerPrefs::GetInt(kCurrentVehicle),
                                static_cast<int>(vehicles.size()), "CurrentVehicle");
  if (static_cast<std::size_t>(currentVehicle) < vehicles.size())
    vehicleObj = vehicles[currentVehicle];

  if (PlayerPrefs::GetInt(kMode) != kFreeRoamMode) {
    SetFarClip(325);
    // The shortest list sets the limit, so one index below it is good for the time, reward,
    // layout, start point and heading alike. With 15 of each but only 12 rewards, levels 12 and up
    // play as 11.
    const int covered = static_cast<int>(
        std::min({leveltime.size(), levelsreward.size(), levels.size(), playerpos.size(),
                  playerroat.size(), static_cast<std::size_t>(kLevelCount)}));
    currentLevel =
        NearestIndex(PlayerPrefs::GetInt(kLevelNo) + kLevelCount * currentMode, covered, "LevelNo");
    SetActive(Map1, false);
    // NearestIndex returns 0 for an empty list too, so this check is what keeps the two reads
    // below in range.
    if (covered > 0) {
      totalTime = leveltime[currentLevel];
      levelreward = levelsreward[currentLevel];
    }
    Follow(Map, vehicleObj);
    if (currentLevel >= 0 && currentLevel < covered) SetActive(levels[currentLevel], true);
    PlaceVehicle(currentLevel);
    // Switched on only after PlaceVehicle, so the vehicle becomes active at its start point.
    SetActive(vehicleObj, true);
    Analytics::SendProgression(
        ProgressionStatus::Start,
        "Mode" + std::to_string(currentMode) + "Level" + std::to_string(currentLevel));
  } else {
    Follow(Map1, vehicleObj);
    // Strictly more than 2048 is needed: a device reporting exactly 2048 gets quality 0 and the
    // 325 view distance.
    const int quality = Device::systemMemorySize() > kMemoryForQuality ? 1 : 0;
    SetFarClip(quality == 1 ? 450 : 325);
    PlayerPrefs::SetInt(kQualityLevel, quality);
    QualitySettings::SetQualityLevel(quality);
    currentLevel = kFreeRoamLevel;
    if (static_cast<std::size_t>(currentLevel) < levels.size())
      SetActive(levels[currentLevel], true);
    PlaceVehicle(currentLevel);
    SetActive(vehicleObj, true);
  }

  if (GlobalConstant::SkipLevel) {
    // A skip bought in the level selection must never take away levels already unlocked.
    const std::string key = ModeLevelsUnlockedKey(currentMode);
    if (currentLevel > PlayerPrefs::GetInt(key)) PlayerPrefs::SetInt(key, currentLevel);
    // The request is used up here, so the next level to start does not apply it again.
    GlobalConstant::SkipLevel = false;
  }
}

void GameManager::PlaceVehicle(int levelIndex) {
  // A negative index turns into a huge unsigned one and fails the size checks below. When a check
  // fails the vehicle keeps the pose it already had.
  const auto index = static_cast<std::size_t>(levelIndex);
  if (!vehicleObj || index >= playerpos.size() || index >= playerroat.size() || !playerpos[index])
    return;
  Transform& placed = vehicleObj->transform();
  placed.SetPosition(playerpos[index]->transform().position());
  placed.SetLocalRotation(EulerDegrees({0, playerroat[index], 0}));
}

void GameManager::ApplySoundSetting() {
  // Any stored value but 1 is silent. Resume and both ending sequences call this too, which undoes
  // the muting of Pause without turning the sound on for a player who switched it off.
  AudioListener::SetVolume(PlayerPrefs::GetInt(kSound) == 1 ? 1.0f : 0.0f);
}

// The search ends at the first LevelRecords component, even if its list is too short for the
// level. The record stays the banner's, and callers must be ready for null.
const LevelData* GameManager::CurrentLevelData() const {
  if (!Storyobj || currentLevel < 0) return nullptr;
  for (const auto& component : Storyobj->components()) {
    const auto* banner = dynamic_cast<const LevelRecords*>(component.get());
    if (!banner) continue;
    const std::vector<LevelData>& records = banner->records();
    const auto index = static_cast<std::size_t>(currentLevel);
    return index < records.size() ? &records[index] : nullptr;
  }
  return nullptr;
}

void GameManager::OnDestroy() {
  // Home, Restart and Next only load a scene, so the play time is settled here rather than in each
  // of them.
  CalculateGameTime();
}

}  // namespace ringroad
