#include <benchmark/benchmark.h>

#include <memory>

#include "LevelChoice.h"
#include "MedianOfNine.h"
#include "ads/AdsMediatorManagerTq.h"
#include "platform/ads_sdk/AdsSystem.h"
#include "platform/ads_sdk/FullScreenAdScreen.h"
#include "platform/ads_sdk/SimulatedAdNetwork.h"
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
constexpr float kWarmUpSeconds = 7;
constexpr int kShows = 100;

// The level scene reached through the loader, as a player reaches it, with the ad services on
// the main loop; `fill` says whether the simulated networks serve anything.
struct LevelWithAds {
  explicit LevelWithAds(bool fill) {
    AdNetworkSettings settings;
    for (FormatSettings& format : settings.formats) format = {fill ? 1.0f : 0.0f, 0.2f, 0.5f};
    SimulatedAdNetwork::Reset(settings);
    StoreLevelChoice(kLevelsMode, kChaseLevel);
    engine.AddSystem(&input);
    engine.AddSystem(&events);
    engine.AddSystem(&ads);
    engine.AddSystem(&physics);
    SourceContent().AddScenesToBuild();
    SceneManager::LoadScene(kLoaderScene);
    Run(1);
    SceneManager::LoadScene(kLevelScene);
    Run(kWarmUpSeconds);
    KeepTheLevelGoing();
    FullScreenAdScreen::Close();  // an app-open ad may be up by now
    Run(0.1f);
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += Time::kFixedDeltaTime) engine.Frame(Time::kFixedDeltaTime);
  }

  Engine engine;
  InputSystem input;
  EventSystem events;
  AdsSystem ads;
  PhysicsWorld physics;
};

void LevelFrameWithoutAds(benchmark::State& state) {
  LevelWithAds level(false);
  for (auto _ : state) level.engine.Frame(Time::kFixedDeltaTime);
}

// Every 20th frame asks for a fresh banner, so loads answer and views are made while timed.
void LevelFrameWhileBannersLoadAndShow(benchmark::State& state) {
  LevelWithAds level(true);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 20 == 0) {
      AdsMediatorManagerTq::instance->bannerHandlers[0]->RequestBanner();
      AdsMediatorManagerTq::instance->showBanner();
    }
    level.engine.Frame(Time::kFixedDeltaTime);
  }
}

// The first frame once an interstitial has closed: its events, the next load, the view torn down.
void LevelFrameAfterAFullScreenAd(benchmark::State& state) {
  LevelWithAds level(true);
  const std::size_t before = level.engine.objects().size();
  int shows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    AdsMediatorManagerTq::instance->showInterstitial();
    FullScreenAdScreen::Close();
    ++shows;
    state.ResumeTiming();
    level.engine.Frame(Time::kFixedDeltaTime);
    state.PauseTiming();
    level.Run(0.3f);  // the next interstitial loads
    state.ResumeTiming();
  }
  state.counters["shows"] = shows;
  state.counters["objectsLeftBehind"] =
      static_cast<double>(level.engine.objects().size()) - static_cast<double>(before);
}

BENCHMARK(LevelFrameWithoutAds)->Unit(benchmark::kMicrosecond)->Apply(MedianOfNine);
BENCHMARK(LevelFrameWhileBannersLoadAndShow)->Unit(benchmark::kMicrosecond)->Apply(MedianOfNine);
BENCHMARK(LevelFrameAfterAFullScreenAd)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kShows)
    ->Apply(MedianOfNine);

}  // namespace
}  // namespace ringroad
