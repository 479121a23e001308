#include <benchmark/benchmark.h>

#include "platform/content/ContentLibrary.h"
#include "platform/content/StandardDecoders.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/EventSystem.h"
#include "scenes/VehicleGenerator.h"
#include "support/SourceContent.h"

namespace ringroad {
namespace {

// Reading and checking the test course's file with its prefabs, as start-up does.
void BM_CompileTestCourseFile(benchmark::State& state) {
  GameContent& content = SourceContent();
  for (auto _ : state) {
    ContentLibrary library(RINGROAD_SOURCE_CONTENT_DIR);
    AddStandardDecoders(library);
    AddVehicleGenerator(library, content.vehicles());
    benchmark::DoNotOptimize(library.Scene("test-course"));
  }
}
BENCHMARK(BM_CompileTestCourseFile)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_LoadTestCourse)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ringroad
