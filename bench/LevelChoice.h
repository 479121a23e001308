#pragma once

#include "course/Healthbar.h"
#include "course/TimerCountDown.h"
#include "platform/core/Engine.h"
#include "platform/device/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

// The choices the menu stores before the level scene loads, with the same opponents and spawn
// points every run, so runs compare.
inline void StoreLevelChoice(int mode, int levelNo, int vehicle = 0) {
  PlayerPrefs::SetInt(kMode, mode);
  PlayerPrefs::SetInt(kLevelNo, levelNo);
  PlayerPrefs::SetInt(kCurrentVehicle, vehicle);
  Random::Seed(1);
}

// The level goes on however long it is timed: the car is never wrecked and the clock never runs
// out, so the opponents never stop.
inline void KeepTheLevelGoing() {
  if (auto* health = FindObjectOfType<Healthbar>()) health->SetEnabled(false);
  if (auto* timer = FindObjectOfType<TimerCountDown>()) timer->totalTime = 1e9f;
}

}  // namespace ringroad
