#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "BareBulletWorld.h"
#include "LevelChoice.h"
#include "MedianOfNine.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "progress/ProgressKeys.h"
#include "support/SourceContent.h"

namespace ringroad {
namespace {

constexpr int kChaseLevel = 13;
// Past the objective banner's 4.5 s, so its opponents are out and hunting when timing starts.
constexpr float kPastBannerSeconds = 7;
constexpr int kFreeRoamTopUps = 20;
constexpr float kTopUpWarmUpSeconds = 2;
// Bare steps timed after each frame benchmark to give its ratio from the very same bodies.
constexpr int kBareSamples = 200;

// The level scene as the headless game runs it after the menu stored the player's choice, one
// physics step a frame.
struct Level {
  Level(int mode, int levelNo) {
    StoreLevelChoice(mode, levelNo);
    engine.AddSystem(&input);
    engine.AddSystem(&events);
    engine.AddSystem(&physics);
    SourceContent().AddScenesToBuild();
    SceneManager::LoadScene(kLevelScene);
    Run(kPastBannerSeconds);
    KeepTheLevelGoing();
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += Time::kFixedDeltaTime) engine.Frame(Time::kFixedDeltaTime);
  }

  Engine engine;
  InputSystem input;
  EventSystem events;
  PhysicsWorld physics;
};

std::unique_ptr<Level> ChaseLevel() {
  return std::make_unique<Level>(kLevelsMode, kChaseLevel);
}

// Free roam after the controller has topped up one opponent for each of twenty knock-outs.
std::unique_ptr<Level> ToppedUpFreeRoam() {
  auto level = std::make_unique<Level>(kFreeRoamMode, 0);
  for (int i = 0; i < kFreeRoamTopUps; ++i) {
    GameManager::instance->EnemyCarCount += 1;
    GameManager::instance->enemycounter = false;
    level->engine.Frame(Time::kFixedDeltaTime);
    level->engine.Frame(Time::kFixedDeltaTime);
  }
  level->Run(kTopUpWarmUpSeconds);
  return level;
}

double MicrosecondsPerBareStep(BareBulletWorld& bare) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kBareSamples; ++i) bare.Step();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kBareSamples;
}

// Times the level's frame, then the same bodies and vehicles stepped bare, and reports how many
// bare steps one frame costs.
void TimeFrameAgainstBare(benchmark::State& state, Level& level) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) level.engine.Frame(Time::kFixedDeltaTime);
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  const std::vector<VehicleController*> vehicles = ActiveVehicles(level.engine);
  BareBulletWorld bare(level.physics, vehicles);
  const double bareStep = MicrosecondsPerBareStep(bare);
  const double frame = spent.count() / static_cast<double>(std::max<benchmark::IterationCount>(
                                           state.iterations(), 1));
  state.counters["vehicles"] = static_cast<double>(vehicles.size());
  state.counters["bodies"] = static_cast<double>(bare.objectCount());
  state.counters["bare_us"] = bareStep;
  state.counters["x_bare"] = frame / bareStep;
}

void TimeBare(benchmark::State& state, Level& level) {
  BareBulletWorld bare(level.physics, ActiveVehicles(level.engine));
  for (auto _ : state) bare.Step();
  state.counters["bodies"] = static_cast<double>(bare.objectCount());
}

void Repeated(benchmark::internal::Benchmark* benchmark) {
  MedianOfNine(benchmark);
  benchmark->Unit(benchmark::kMicrosecond);
}

void BM_Level13Frame(benchmark::State& state) {
  auto level = ChaseLevel();
  TimeFrameAgainstBare(state, *level);
  if (GameManager::instance->gameover) state.SkipWithError("the chase stopped while timed");
}
BENCHMARK(BM_Level13Frame)->Apply(Repeated);

void BM_Level13BareBulletStep(benchmark::State& state) {
  auto level = ChaseLevel();
  TimeBare(state, *level);
}
BENCHMARK(BM_Level13BareBulletStep)->Apply(Repeated);

void BM_FreeRoam20TopUpsFrame(benchmark::State& state) {
  auto level = ToppedUpFreeRoam();
  TimeFrameAgainstBare(state, *level);
  if (GameManager::instance->gameover) state.SkipWithError("the chase stopped while timed");
}
BENCHMARK(BM_FreeRoam20TopUpsFrame)->Apply(Repeated);

void BM_FreeRoam20TopUpsBareBulletStep(benchmark::State& state) {
  auto level = ToppedUpFreeRoam();
  TimeBare(state, *level);
}
BENCHMARK(BM_FreeRoam20TopUpsBareBulletStep)->Apply(Repeated);

}  // namespace
}  // namespace ringroad
