#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "LevelChoice.h"
#include "MedianOfNine.h"
#include "app/bot/LevelBot.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "progress/ProgressKeys.h"
#include "support/SourceContent.h"

namespace ringroad {
namespace {

constexpr int kLastLevelIndex = 14;
// Past the objective banner, so the opponents are out and the drive buttons live.
constexpr float kPastBannerSeconds = 7;
// Frames of the same level with nobody at the wheel, timed after the bot's for the ratio.
constexpr int kIdleSamples = 300;

// A level as the headless game runs it, one physics step a frame. Its finish lines are taken
// away and the car cannot be wrecked nor the clock run out, so the bot hunts opponents for as
// long as it is timed, and every knock-out brings the top-up the level has.
struct Hunt {
  Hunt(int mode, int levelNo) {
    StoreLevelChoice(mode, levelNo);
    engine.AddSystem(&input);
    engine.AddSystem(&events);
    engine.AddSystem(&physics);
    SourceContent().AddScenesToBuild();
    SceneManager::LoadScene(kLevelScene);
    for (float t = 0; t < kPastBannerSeconds; t += Time::kFixedDeltaTime) Frame();
    for (GameObject* finish : GameObject::FindGameObjectsWithTag("FinishLine")) {
      finish->SetActive(false);
    }
    KeepTheLevelGoing();
  }

  void Frame() { engine.Frame(Time::kFixedDeltaTime); }

  Engine engine;
  InputSystem input;
  EventSystem events;
  PhysicsWorld physics;
};

// The bot's frames of driving, timed after its first, which surveys the level once, and then as
// many frames of the same level with nobody at the wheel for the ratio.
void TimeTheBot(benchmark::State& state, Hunt& hunt) {
  LevelBot bot;
  bot.Frame(Time::kFixedDeltaTime);
  hunt.Frame();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    bot.Frame(Time::kFixedDeltaTime);
    hunt.Frame();
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const auto idleStart = std::chrono::steady_clock::now();
  for (int i = 0; i < kIdleSamples; ++i) hunt.Frame();
  const std::chrono::duration<double> idle = std::chrono::steady_clock::now() - idleStart;
  const double frame = spent.count() / static_cast<double>(std::max<benchmark::IterationCount>(
                                           state.iterations(), 1));
  state.counters["fps"] = 1 / frame;
  state.counters["idle_fps"] = kIdleSamples / idle.count();
  state.counters["knockouts"] = GameManager::instance ? GameManager::instance->EnemyCarCount : 0;
  if (GameManager::instance && (GameManager::instance->win || GameManager::instance->gameover)) {
    state.SkipWithError("the level ended while timed");
  }
}

void BM_BotLevel14Frame(benchmark::State& state) {
  Hunt hunt(kLevelsMode, kLastLevelIndex);
  TimeTheBot(state, hunt);
}
BENCHMARK(BM_BotLevel14Frame)->Apply([](benchmark::internal::Benchmark* benchmark) {
  MedianOfNine(benchmark);
  benchmark->Unit(benchmark::kMicrosecond);
});

// Free roam, whose opponents are topped up after every knock-out without end.
void BM_BotFreeRoamFrame(benchmark::State& state) {
  Hunt hunt(kFreeRoamMode, 0);
  TimeTheBot(state, hunt);
}
BENCHMARK(BM_BotFreeRoamFrame)->Apply([](benchmark::internal::Benchmark* benchmark) {
  MedianOfNine(benchmark);
  benchmark->Unit(benchmark::kMicrosecond);
});

}  // namespace
}  // namespace ringroad
