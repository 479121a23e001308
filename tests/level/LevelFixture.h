/*
 * Builds a small level scene in code and steps it frame by frame, so that tests can watch the
 * level controller without a real scene file. A test stores its choices in PlayerPrefs, calls Load
 * to create the scene and run its set-up, then moves time on with Run. The store outlives a Load,
 * so one test can play several scenes in a row on the same progress. Every Load replaces the
 * engine, which ends the use of references taken from the scene before.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course/objective.h"
#include "level/GameManager.h"
#include "level/GlobalConstant.h"
#include "level/LevelData.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

// A level scene built by hand: two vehicles, sixteen layouts with their start points, the
// counters and panels the controller touches, and a banner holding a record per level whose
// opponents are plain tagged objects.
class LevelFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr int kLevelIndices = 16;

  // The store, the analytics, the skip flag and the log are shared by the whole process, so
  // whatever an earlier test left is cleared here.
  LevelFixture() {
    PlayerPrefs::Close();
    Analytics::Close();
    GlobalConstant::SkipLevel = false;
    Log::Clear();
  }
  ~LevelFixture() override {
    // The scene goes first, while the store and analytics it may use are still open.
    engine.reset();
    PlayerPrefs::Close();
    Analytics::Close();
  }

  // Builds the scene and runs its creation, as loading the level scene does.
  GameManager& Load() {
    // The old engine is destroyed before the new one is made, so two never exist together.
    engine.reset();
    engine = std::make_unique<Engine>();
    engine->BeginConstruction();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<Camera>();
    GameObject* bannerObject = GameObject::Create("Objective");
    banner = bannerObject->AddComponent<objective>();
    // Opponents wait for this time; tests that need them at once set it to 0 after Load.
    banner->time = 4.5f;
    opponent.name = "opponent";
    opponent.build = [] {
      GameObject* made = GameObject::Create("Opponent");
      made->SetTag("Enemy");
      return made;
    };
    GameObject* managerObject = GameObject::Create("GameManager");
    level = managerObject->AddComponent<GameManager>();
    for (int i = 0; i < 2; ++i) {
      GameObject* vehicle = GameObject::Create("Vehicle " + std::to_string(i));
      vehicle->SetActive(false);
      level->vehicles.emplace_back(vehicle);
    }
    for (int i = 0; i < kLevelIndices; ++i) {
      GameObject* layout = GameObject::Create("Level " + std::to_string(i));
      layout->SetActive(false);
      level->levels.emplace_back(layout);
      GameObject* start = GameObject::Create("Start", layout);
      // Place and heading differ per level, so a wrong index shows: level 3 starts at (3, 0, 30)
      // turned by 15 degrees.
      start->transform().SetPosition({float(i), 0, float(10 * i)});
      level->playerpos.emplace_back(start);
      level->playerroat.push_back(float(5 * i));
      LevelData record;
      for (int p = 0; p < 6; ++p) {
        GameObject* point = GameObject::Create("Spawn", layout);
        point->transform().SetPosition({100.0f + float(p), 0, 0});
        record.SwpanPoints.emplace_back(point);
        record.SwpanPointsfreemode.emplace_back(point);
        record.EnemyAICAR.push_back(opponent);
        record.EnemyAICARMT.push_back(opponent);
        record.EnemyAICARDerb.push_back(opponent);
      }
      // One fewer than the six opponents listed, so the target shown and the number placed can be
      // told apart.
      record.enemycount = 5;
      banner->leveldata.push_back(record);
      // Index 15, the free roam layout, gets no limit or reward of its own, so the scene's 600 and
      // 2000 below stay in force there. Level 3 gets 63 seconds and 400 coins.
      if (i < 15) {
        level->leveltime.push_back(60.0f + float(i));
        level->levelsreward.push_back(100 * (i + 1));
      }
    }
    level->Storyobj = bannerObject;
    level->totalTime = 600;
    level->levelreward = 2000;
    level->coinsText = Widget("Coins");
    level->checkspoint = Widget("Counter");
    level->totallevelsreward = Widget("Reward");
    level->gameplayPanel = GameObject::Create("Gameplay");
    level->missionCompletePanel = Panel("Success");
    level->missionFailPanel = Panel("Failure");
    level->Rateuspanel = Panel("Rate");
    level->movecamer = Panel("Win Camera");
    for (int i = 0; i < 4; ++i) level->button.emplace_back(Panel("Button " + std::to_string(i)));
    banner->controls = Panel("Controls");
    // Together these make a reward count-up last 30 * 0.05 = 1.5 seconds.
    level->numOfiteration = 30;
    level->rate = 0.05f;
    // The lists and panels must be filled before this point, because the controller's set-up has
    // run by the time Load returns.
    engine->EndConstruction();
    return *level;
  }

  // Steps whole frames, so it can overrun by part of a frame, and Run(0) steps none. Tests
  // therefore keep a margin around the moments they check.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) engine->Frame(kFrame);
  }

  // Finds opponents by the tag their prefab gives them, so it needs no list kept by the banner or
  // controller.
  int Opponents() const {
    return static_cast<int>(GameObject::FindGameObjectsWithTag("Enemy").size());
  }

  static GameObject* Panel(const std::string& name) {
    GameObject* panel = GameObject::Create(name);
    panel->SetActive(false);
    return panel;
  }
  static Text* Widget(const std::string& name) {
    return GameObject::Create(name)->AddComponent<Text>();
  }

  std::unique_ptr<Engine> engine;
  // These three are set again by each Load and belong to the scene it built.
  GameManager* level = nullptr;
  objective* banner = nullptr;
  Camera* camera = nullptr;
  Prefab opponent;
};

}  // namespace ringroad
