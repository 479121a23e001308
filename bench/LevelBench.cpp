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
#include "platform/physics/Physics.h"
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
// A round is a second of the level's frames, then a second of bare steps from where they left off.
constexpr int kRoundFrames = static_cast<int>(1 / Time::kFixedDeltaTime + 0.5f);
constexpr int kRounds = 15;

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

template <class Work>
double MicrosecondsEach(int times, Work work) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) work();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / times;
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Rounds of the level's frames, each followed by as many bare Bullet steps of the bodies, joints
// and vehicles the frames left, casting as many rays as the frames asked for; it reports the median
// frame, the median bare step and how many bare steps one frame costs. Beside it stands the same
// bare world casting no rays, which shows what the rays cost.
void TimeFrameAgainstBare(benchmark::State& state, Level& level) {
  std::vector<double> frames, bares, raylessBares, raysPerSecond;
  std::size_t bodies = 0, joints = 0, vehicles = 0;
  for (auto _ : state) {
    const RayTally before = Physics::raysCast();
    const double frame =
        MicrosecondsEach(kRoundFrames, [&] { level.engine.Frame(Time::kFixedDeltaTime); });
    const RayTally after = Physics::raysCast();
    const double rays = static_cast<double>(after.rays - before.rays);
    BareBulletWorld bare(level.physics, ActiveVehicles(level.engine));
    bare.CastEachStep(rays / kRoundFrames,
                      rays > 0 ? static_cast<float>((after.metres - before.metres) / rays) : 0);
    const double step = MicrosecondsEach(kRoundFrames, [&] { bare.Step(); });
    BareBulletWorld rayless(level.physics, ActiveVehicles(level.engine));
    raylessBares.push_back(MicrosecondsEach(kRoundFrames, [&] { rayless.Step(); }));
    state.SetIterationTime(frame * 1e-6);
    frames.push_back(frame);
    bares.push_back(step);
    raysPerSecond.push_back(rays / (kRoundFrames * Time::kFixedDeltaTime));
    bodies = bare.objectCount();
    joints = bare.jointCount();
    vehicles = bare.vehicleCount();
  }
  state.counters["vehicles"] = static_cast<double>(vehicles);
  state.counters["bodies"] = static_cast<double>(bodies);
  state.counters["joints"] = static_cast<double>(joints);
  state.counters["rays_per_s"] = Median(raysPerSecond);
  state.counters["frame_us"] = Median(frames);
  state.counters["bare_us"] = Median(bares);
  state.counters["x_bare"] = Median(frames) / Median(bares);
  state.counters["x_bare_without_rays"] = Median(frames) / Median(raylessBares);
}

void Repeated(benchmark::internal::Benchmark* benchmark) {
  MedianOfNine(benchmark);
  benchmark->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

void BM_Level13Frame(benchmark::State& state) {
  auto level = ChaseLevel();
  TimeFrameAgainstBare(state, *level);
  if (GameManager::instance->gameover) state.SkipWithError("the chase stopped while timed");
}
BENCHMARK(BM_Level13Frame)->Apply(Repeated);

void BM_FreeRoam20TopUpsFrame(benchmark::State& state) {
  auto level = ToppedUpFreeRoam();
  TimeFrameAgainstBare(state, *level);
  if (GameManager::instance->gameover) state.SkipWithError("the chase stopped while timed");
}
BENCHMARK(BM_FreeRoam20TopUpsFrame)->Apply(Repeated);

}  // namespace
}  // namespace ringroad
