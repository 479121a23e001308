/*
 * Gives a test one engine, one scene and process-wide services put back to a known state. The
 * constructor resets the services, Load builds the engine and scene, and RunSeconds then moves the
 * clock.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/review/ReviewManager.h"
#include "platform/time/Time.h"
#include "support/SourceContent.h"

namespace ringroad {

// A scene of the game's own prefabs, loaded and started, with a fresh store, log and device.
class ServicesFixture : public ::testing::Test {
 public:
  // Public because test files also use it outside the class.
  static constexpr float kFrame = 1.0f / 60;

 protected:
  ServicesFixture() {
    SourceContent();
    PlayerPrefs::Close();
    Device::Reset();
    ReviewManager::Reset();
    Log::Clear();
  }
  ~ServicesFixture() override {
    // The engine goes first, so whatever its teardown touches comes before the resets.
    engine.reset();
    PlayerPrefs::Close();
    Device::Reset();
    ReviewManager::Reset();
  }

  void Load(std::vector<std::string> prefabs) {
    engine = std::make_unique<Engine>();
    // The list is captured by value, so the recipe stays usable after Load returns.
    SceneManager::AddToBuild({"Services", {}, [prefabs] {
                                for (const std::string& prefab : prefabs) {
                                  SourceContent().library().Prefab(prefab)->Build();
                                }
                              }});
    SceneManager::LoadScene(0);
    engine->Frame(kFrame);
  }

  // Runs whole frames; the small tolerance keeps rounding from adding a 61st frame to one second.
  void RunSeconds(double seconds) {
    const double until = Time::realtimeSinceStartup + seconds;
    while (Time::realtimeSinceStartup < until - 1e-6) engine->Frame(kFrame);
  }

  // Counts exact matches of the whole line.
  static int CountLog(const std::string& text) {
    int count = 0;
    for (const LogLine& line : Log::Lines()) count += line.text == text;
    return count;
  }

  // Null until Load.
  std::unique_ptr<Engine> engine;
};

}  // namespace ringroad
