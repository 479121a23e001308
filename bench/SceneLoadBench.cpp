#include <benchmark/benchmark.h>

#include <string>

#include "MedianOfNine.h"
#include "level/GameManager.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/StandardDecoders.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "progress/ProgressKeys.h"
#include "scenes/VehicleGenerator.h"
#include "support/SourceContent.h"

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

}  // namespace
}  // namespace ringroad
