#include <benchmark/benchmark.h>

#include <vector>

#include "BareBulletWorld.h"
#include "level/GameManager.h"
#include "platform/content/SceneFileRecipe.h"
#include "platform/content/StandardDecoders.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/vehicle/AiDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/VehicleGenerator.h"
#include "support/SourceContent.h"

namespace ringroad {
namespace {

// The test course with the benchmark's argument of opponents hunting the player, as the headless
// game runs it, one physics step a frame. It runs a few seconds first so the chase is on when
// timing starts.
constexpr float kWarmUpSeconds = 3;

void OpponentCounts(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("opponents")->Arg(3)->Arg(10)->Arg(20)->Arg(40);
}

struct Course {
  explicit Course(int opponents) {
    engine.AddSystem(&input);
    engine.AddSystem(&events);
    engine.AddSystem(&physics);
    // The course compiled as the command line's --opponents has it.
    AddStandardDecoders(library);
    AddVehicleGenerator(library, SourceContent().vehicles());
    library.SetFact(std::string(kGarageSizeFact),
                    static_cast<int>(SourceContent().vehicles().vehicles.size()));
    library.AddOverride({"OpponentSpawner", "count", Value(opponents)});
    SceneManager::LoadScene(
        SceneManager::AddToBuild(SceneFileRecipe(library.Scene("test-course"))));
    for (float t = 0; t < kWarmUpSeconds; t += Time::kFixedDeltaTime) {
      engine.Frame(Time::kFixedDeltaTime);
    }
  }

  std::vector<VehicleController*> Vehicles() const { return ActiveVehicles(engine); }

  ContentLibrary library{RINGROAD_SOURCE_CONTENT_DIR};
  Engine engine;
  InputSystem input;
  EventSystem events;
  PhysicsWorld physics;
};

void BM_CourseFrame(benchmark::State& state) {
  Course course(static_cast<int>(state.range(0)));
  for (auto _ : state) course.engine.Frame(Time::kFixedDeltaTime);
  state.counters["vehicles"] = static_cast<double>(course.Vehicles().size());
}
BENCHMARK(BM_CourseFrame)->Apply(OpponentCounts)->Unit(benchmark::kMicrosecond);

// The same with the opponents' looking round switched off (they hold their last plan), which
// separates the cost of their rays from the engine's own.
void BM_CourseFrameWithoutAiSight(benchmark::State& state) {
  Course course(static_cast<int>(state.range(0)));
  for (VehicleController* vehicle : course.Vehicles()) {
    if (auto* driver = vehicle->GetComponent<AiDriver>()) driver->thinkInterval = 1e9f;
  }
  for (auto _ : state) course.engine.Frame(Time::kFixedDeltaTime);
}
BENCHMARK(BM_CourseFrameWithoutAiSight)->Apply(OpponentCounts)->Unit(benchmark::kMicrosecond);

void BM_CoursePhysicsStep(benchmark::State& state) {
  Course course(static_cast<int>(state.range(0)));
  for (auto _ : state) course.physics.FixedStep(Time::kFixedDeltaTime);
}
BENCHMARK(BM_CoursePhysicsStep)->Apply(OpponentCounts)->Unit(benchmark::kMicrosecond);

void BM_BareBulletCourseStep(benchmark::State& state) {
  Course course(static_cast<int>(state.range(0)));
  BareBulletWorld bare(course.physics, course.Vehicles());
  for (auto _ : state) bare.Step();
  state.counters["bodies"] = static_cast<double>(bare.objectCount());
}
BENCHMARK(BM_BareBulletCourseStep)->Apply(OpponentCounts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ringroad
