#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include "LevelChoice.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "progress/ProgressKeys.h"
#include "support/SourceContent.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

using Writes = std::vector<std::pair<std::string, int>>;

// The writes of a won level (unlock and reward together, then the counters) and of a purchase.
Writes LevelEnd(int round) {
  return {{"Mode0LevelsUnlocked", round % 14},
          {"Coins", 1000 + round},
          {"watchadcount", 2},
          {"RATEUSCONTER", round % 3}};
}
Writes Purchase(int round) {
  return {{"Coins", 5000 - round}, {"Vehicle" + std::to_string(round % 28 + 1), 1}};
}

double Microseconds(std::chrono::steady_clock::duration spent) {
  return std::chrono::duration<double, std::micro>(spent).count();
}

// Medians and maxima rather than means: one slow flush is the figure that matters.
void ReportSpread(benchmark::State& state, std::vector<double> times) {
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  state.counters["median_us"] = times[times.size() / 2];
  state.counters["max_us"] = times.back();
}

// How long the saver's thread takes to make a moment durable, timed from the moment's last write
// until the durability point has finished.
void TimeDurabilityPoint(benchmark::State& state, Writes (*moment)(int)) {
  const TempDir temp;
  PrefsStore store(temp.path());
  int round = 0;
  std::vector<double> times;
  for (auto _ : state) {
    store.BeginGroup();
    for (const auto& [key, value] : moment(++round)) store.SetInt(key, value);
    store.EndGroup();
    const auto start = std::chrono::steady_clock::now();
    if (!store.WaitUntilDurable()) state.SkipWithError("the durability point failed");
    times.push_back(Microseconds(std::chrono::steady_clock::now() - start));
    state.SetIterationTime(times.back() / 1e6);
  }
  ReportSpread(state, std::move(times));
}

// The baseline: the same writes in one transaction and a passive checkpoint on bare SQLite.
void TimeBareCheckpoint(benchmark::State& state, Writes (*moment)(int)) {
  const TempDir temp;
  sqlite3* db = nullptr;
  sqlite3_open((temp.path() / "progress.db").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
               "PRAGMA wal_autocheckpoint = 0; "
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &upsert, nullptr);
  int round = 0;
  std::vector<double> times;
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const auto& [key, value] : moment(++round)) {
      sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert, 2, value);
      sqlite3_step(upsert);
      sqlite3_reset(upsert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const auto start = std::chrono::steady_clock::now();
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) !=
        SQLITE_OK) {
      state.SkipWithError(sqlite3_errmsg(db));
    }
    times.push_back(Microseconds(std::chrono::steady_clock::now() - start));
    state.SetIterationTime(times.back() / 1e6);
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
  ReportSpread(state, std::move(times));
}

void BM_DurabilityPointAfterLevelEnd(benchmark::State& state) {
  TimeDurabilityPoint(state, LevelEnd);
}
void BM_BareCheckpointAfterLevelEnd(benchmark::State& state) {
  TimeBareCheckpoint(state, LevelEnd);
}
void BM_DurabilityPointAfterPurchase(benchmark::State& state) {
  TimeDurabilityPoint(state, Purchase);
}
void BM_BareCheckpointAfterPurchase(benchmark::State& state) {
  TimeBareCheckpoint(state, Purchase);
}

void Timed(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
}
BENCHMARK(BM_DurabilityPointAfterLevelEnd)->Apply(Timed);
BENCHMARK(BM_BareCheckpointAfterLevelEnd)->Apply(Timed);
BENCHMARK(BM_DurabilityPointAfterPurchase)->Apply(Timed);
BENCHMARK(BM_BareCheckpointAfterPurchase)->Apply(Timed);

constexpr int kChaseLevel = 13;
constexpr int kFrames = 900;
constexpr int kWinFrame = 300;

// Plays level 13 headless for 15 s, winning it at 5 s, and reports the median and the worst
// frame: the win writes the unlock and the reward, the count-up and the counters follow.
void TimeLevelFrames(benchmark::State& state, bool onFile) {
  const TempDir temp;
  for (auto _ : state) {
    if (onFile) PlayerPrefs::Open(temp.path());
    StoreLevelChoice(kLevelsMode, kChaseLevel);
    std::vector<double> frames;
    {
      Engine engine;
      InputSystem input;
      EventSystem events;
      PhysicsWorld physics;
      engine.AddSystem(&input);
      engine.AddSystem(&events);
      engine.AddSystem(&physics);
      SourceContent().AddScenesToBuild();
      SceneManager::LoadScene(kLevelScene);
      engine.Frame(Time::kFixedDeltaTime);
      for (int frame = 0; frame < kFrames; ++frame) {
        if (frame == kWinFrame) GameManager::instance->MissionComplete();
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(Time::kFixedDeltaTime);
        frames.push_back(Microseconds(std::chrono::steady_clock::now() - start));
      }
    }
    PlayerPrefs::Close();
    ReportSpread(state, std::move(frames));
  }
}

void BM_LevelFramesWithDurabilityPoints(benchmark::State& state) {
  TimeLevelFrames(state, true);
}
// The baseline: the same run with the store in memory, so no write and no durability point.
void BM_LevelFramesWithoutThem(benchmark::State& state) {
  TimeLevelFrames(state, false);
}
BENCHMARK(BM_LevelFramesWithDurabilityPoints)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelFramesWithoutThem)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ringroad
