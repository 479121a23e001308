#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/vehicle/AiDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRaycaster.h"
#include "samples/OpponentSpawner.h"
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
    OpponentSpawner::count = opponents;
    AddSourceScene("test-course");
    SceneManager::LoadScene(0);
    for (float t = 0; t < kWarmUpSeconds; t += Time::kFixedDeltaTime) {
      engine.Frame(Time::kFixedDeltaTime);
    }
  }

  std::vector<VehicleController*> Vehicles() const {
    std::vector<VehicleController*> found;
    for (const auto& object : engine.objects()) {
      if (auto* vehicle = object->GetComponent<VehicleController>()) found.push_back(vehicle);
    }
    return found;
  }

  Engine engine;
  InputSystem input;
  EventSystem events;
  PhysicsWorld physics;
};

// The baseline: the course's bodies copied into a bare Bullet world that shares their shapes,
// with a raycast vehicle on each car holding the pedals and steering it had; no engine, no AI.
class BareCourse {
 public:
  explicit BareCourse(Course& course)
      : dispatcher_(&configuration_),
        world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    std::map<const btCollisionObject*, btRigidBody*> copies;
    btCollisionObjectArray& objects = course.physics.dynamicsWorld().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
      const btRigidBody* original = btRigidBody::upcast(objects[i]);
      if (!original) continue;
      const float inverse = original->getInvMass();
      const btVector3 inverseInertia = original->getInvInertiaDiagLocal();
      btVector3 inertia(0, 0, 0);
      for (int axis = 0; axis < 3; ++axis) {
        if (inverseInertia[axis] > 0) inertia[axis] = 1 / inverseInertia[axis];
      }
      auto copy = std::make_unique<btRigidBody>(
          inverse > 0 ? 1 / inverse : 0, nullptr,
          const_cast<btCollisionShape*>(original->getCollisionShape()), inertia);
      copy->setWorldTransform(original->getWorldTransform());
      copy->setCollisionFlags(original->getCollisionFlags());
      copy->setDamping(original->getLinearDamping(), original->getAngularDamping());
      copy->setLinearVelocity(original->getLinearVelocity());
      copy->setAngularVelocity(original->getAngularVelocity());
      copy->setSleepingThresholds(original->getLinearSleepingThreshold(),
                                  original->getAngularSleepingThreshold());
      copy->forceActivationState(original->getActivationState());
      const btBroadphaseProxy* proxy = original->getBroadphaseHandle();
      world_.addRigidBody(copy.get(), proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
      copies[original] = copy.get();
      bodies_.push_back(std::move(copy));
    }
    for (VehicleController* vehicle : course.Vehicles()) Mirror(*vehicle->raycastVehicle(), copies);
  }

  ~BareCourse() {
    for (const auto& vehicle : vehicles_) world_.removeVehicle(vehicle.get());
    for (const auto& body : bodies_) world_.removeRigidBody(body.get());
  }

  void Step() { world_.stepSimulation(Time::kFixedDeltaTime, 0); }

  std::size_t bodyCount() const { return bodies_.size(); }

 private:
  void Mirror(const btRaycastVehicle& original,
              const std::map<const btCollisionObject*, btRigidBody*>& copies) {
    btRigidBody* chassis = copies.at(original.getRigidBody());
    // Bullet's vehicle never wakes its chassis; the controller wakes it whenever it is driven.
    chassis->setActivationState(DISABLE_DEACTIVATION);
    raycasters_.push_back(std::make_unique<VehicleRaycaster>(world_, *chassis));
    btRaycastVehicle::btVehicleTuning tuning;
    auto vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, raycasters_.back().get());
    vehicle->setCoordinateSystem(0, 1, 2);
    for (int i = 0; i < original.getNumWheels(); ++i) {
      const btWheelInfo& from = original.getWheelInfo(i);
      tuning.m_suspensionStiffness = from.m_suspensionStiffness;
      tuning.m_suspensionCompression = from.m_wheelsDampingCompression;
      tuning.m_suspensionDamping = from.m_wheelsDampingRelaxation;
      tuning.m_maxSuspensionTravelCm = from.m_maxSuspensionTravelCm;
      tuning.m_frictionSlip = from.m_frictionSlip;
      tuning.m_maxSuspensionForce = from.m_maxSuspensionForce;
      btWheelInfo& to = vehicle->addWheel(from.m_chassisConnectionPointCS, from.m_wheelDirectionCS,
                                          from.m_wheelAxleCS, from.m_suspensionRestLength1,
                                          from.m_wheelsRadius, tuning, from.m_bIsFrontWheel);
      to.m_rollInfluence = from.m_rollInfluence;
      to.m_engineForce = from.m_engineForce;
      to.m_brake = from.m_brake;
      to.m_steering = from.m_steering;
    }
    world_.addVehicle(vehicle.get());
    vehicles_.push_back(std::move(vehicle));
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<std::unique_ptr<VehicleRaycaster>> raycasters_;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles_;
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
  BareCourse bare(course);
  for (auto _ : state) bare.Step();
  state.counters["bodies"] = static_cast<double>(bare.bodyCount());
}
BENCHMARK(BM_BareBulletCourseStep)->Apply(OpponentCounts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ringroad
