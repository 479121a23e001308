#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"

namespace ringroad {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kComponents = 10000;
constexpr int kDelayedCalls = 1000;

class Ticker : public Component {
  RINGROAD_CLASS(Ticker)
  void Update() override {}
};

class Still : public Component {
  RINGROAD_CLASS(Still)
};

// Keeps one call of its own pending: far off, or due again every frame.
class Caller : public Component {
  RINGROAD_CLASS(Caller)
  void Ping() { Invoke("Ping", 0); }
  static void Reflect(ClassBuilder<Caller>& reg) { reg.Method("Ping", &Caller::Ping); }
};

template <class T>
std::vector<T*> Populate(int count) {
  std::vector<T*> made;
  for (int i = 0; i < count; ++i) made.push_back(GameObject::Create("Object")->AddComponent<T>());
  return made;
}

void RunFrames(benchmark::State& state, Engine& engine) {
  engine.Frame(kFrame);  // every Start runs before the timing
  for (auto _ : state) engine.Frame(kFrame);
}

void BM_FrameUpdating10k(benchmark::State& state) {
  Engine engine;
  Populate<Ticker>(kComponents);
  RunFrames(state, engine);
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_FrameUpdating10k);

// Baseline: the same number of components, none overriding Update, so none is on the frame list.
void BM_FrameStill10k(benchmark::State& state) {
  Engine engine;
  Populate<Still>(kComponents);
  RunFrames(state, engine);
}
BENCHMARK(BM_FrameStill10k);

// Baseline: the bare virtual calls the updating frame makes.
void BM_VirtualUpdates10k(benchmark::State& state) {
  Engine engine;
  const std::vector<Ticker*> tickers = Populate<Ticker>(kComponents);
  const std::vector<Component*> components(tickers.begin(), tickers.end());
  for (auto _ : state) {
    for (Component* component : components) component->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_VirtualUpdates10k);

void BM_FrameWithPendingCalls1k(benchmark::State& state) {
  Engine engine;
  for (Caller* caller : Populate<Caller>(kDelayedCalls)) caller->Invoke("Ping", 1e9f);
  RunFrames(state, engine);
}
BENCHMARK(BM_FrameWithPendingCalls1k);

void BM_FrameWithDueCalls1k(benchmark::State& state) {
  Engine engine;
  for (Caller* caller : Populate<Caller>(kDelayedCalls)) caller->Invoke("Ping", 0);
  RunFrames(state, engine);
  state.SetItemsProcessed(state.iterations() * kDelayedCalls);
}
BENCHMARK(BM_FrameWithDueCalls1k);

// Baseline for both: the same thousand objects with no call pending.
void BM_FrameWithoutCalls1k(benchmark::State& state) {
  Engine engine;
  Populate<Caller>(kDelayedCalls);
  RunFrames(state, engine);
}
BENCHMARK(BM_FrameWithoutCalls1k);

}  // namespace
}  // namespace ringroad
