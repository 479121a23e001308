#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "MedianOfNine.h"
#include "level/GameManager.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/SceneFileRecipe.h"
#include "platform/content/StandardDecoders.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "progress/ProgressKeys.h"
#include "scenes/VehicleGenerator.h"
#include "support/SourceContent.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

constexpr int kChaseLevel = 13;

// Reads and checks one scene file with its prefabs in a library of its own, as start-up does.
void CompileSceneFile(benchmark::State& state, const std::string& file) {
  GameContent& content = SourceContent();
  const int garage = static_cast<int>(content.vehicles().vehicles.size());
  for (auto _ : state) {
    ContentLibrary library(RINGROAD_SOURCE_CONTENT_DIR);
    AddStandardDecoders(library);
    AddVehicleGenerator(library, content.vehicles());
    library.SetFact(std::string(kGarageSizeFact), garage);
    benchmark::DoNotOptimize(library.Scene(file));
  }
}

void BM_CompileTestCourseFile(benchmark::State& state) {
  CompileSceneFile(state, "test-course");
}
BENCHMARK(BM_CompileTestCourseFile)->Apply(MedianOfNine)->Unit(benchmark::kMillisecond);

// The level scene: sixteen layouts, the garage, HUD and panels.
void BM_CompileLevelFile(benchmark::State& state) {
  CompileSceneFile(state, "level");
}
BENCHMARK(BM_CompileLevelFile)->Apply(MedianOfNine)->Unit(benchmark::kMillisecond);

// A synchronous load of the compiled course: its objects built and awake, one frame run.
void BM_LoadTestCourse(benchmark::State& state) {
  SourceContent();
  Engine engine;
  InputSystem input;
  EventSystem events;
  PhysicsWorld physics;
  engine.AddSystem(&input);
  engine.AddSystem(&events);
  engine.AddSystem(&physics);
  const int course = AddSourceScene("test-course");
  for (auto _ : state) {
    SceneManager::LoadScene(course);
    engine.Frame(1.0f / 60);
  }
}
BENCHMARK(BM_LoadTestCourse)->Apply(MedianOfNine)->Unit(benchmark::kMillisecond);

// The same for the level scene set up for level 13, as the menu's stored choice has it.
void BM_LoadLevel(benchmark::State& state) {
  PlayerPrefs::SetInt(kMode, 0);
  PlayerPrefs::SetInt(kLevelNo, kChaseLevel);
  PlayerPrefs::SetInt(kCurrentVehicle, 0);
  GameContent& content = SourceContent();
  Engine engine;
  InputSystem input;
  EventSystem events;
  PhysicsWorld physics;
  engine.AddSystem(&input);
  engine.AddSystem(&events);
  engine.AddSystem(&physics);
  content.AddScenesToBuild();
  for (auto _ : state) {
    SceneManager::LoadScene(kLevelScene);
    engine.Frame(1.0f / 60);
  }
}
BENCHMARK(BM_LoadLevel)->Apply(MedianOfNine)->Unit(benchmark::kMillisecond);

// A flat scene of N empty siblings, read, checked, built and awake: doubling N should double the
// time, as it does for the baseline below.
void BM_LoadSiblings(benchmark::State& state) {
  TempDir folder;
  std::filesystem::create_directories(folder.path() / "scenes");
  std::string text = R"({"name": "Flat", "objects": [)";
  for (int64_t i = 0; i < state.range(0); ++i) {
    text += (i ? "," : "") + std::string(R"({"name": "N)") + std::to_string(i) + "\"}";
  }
  std::ofstream(folder.path() / "scenes" / "flat.json") << text << "]}";
  Engine engine;
  for (auto _ : state) {
    ContentLibrary library(folder.path());
    SceneManager::LoadScene(SceneManager::AddToBuild(SceneFileRecipe(library.Scene("flat"))));
    engine.Frame(1.0f / 60);
  }
}
BENCHMARK(BM_LoadSiblings)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Apply(MedianOfNine)
    ->Unit(benchmark::kMillisecond);

// The baseline: the same objects made bare in one construction batch, with no file.
void BM_CreateSiblings(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) {
    SceneManager::LoadScene(SceneManager::AddToBuild({"Flat", {}, [count = state.range(0)] {
                                                        for (int64_t i = 0; i < count; ++i) {
                                                          GameObject::Create("N" +
                                                                             std::to_string(i));
                                                        }
                                                      }}));
    engine.Frame(1.0f / 60);
  }
}
BENCHMARK(BM_CreateSiblings)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Apply(MedianOfNine)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ringroad
