#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace ringroad {
namespace {

// A 10 x 10 grid of unit boxes resting on a wide static ground, kept awake so every step solves
// the full pile, the way a busy level keeps its bodies moving.
constexpr int kSide = 10;
constexpr float kSpacing = 1.5f;
constexpr int kSettleSteps = 50;

Vector3 BoxPosition(int i) {
  return {(i % kSide - kSide / 2) * kSpacing, 1.0f, (i / kSide - kSide / 2) * kSpacing};
}

// The scene through the engine: game objects with Rigidbody and BoxCollider components.
struct EngineScene {
  EngineScene() {
    gDisableDeactivation = true;
    engine.AddSystem(&physics);
    GameObject::Create("Ground")->AddComponent<BoxCollider>()->size = Vector3(100, 1, 100);
    for (int i = 0; i < kSide * kSide; ++i) {
      GameObject* box = GameObject::Create("Box");
      box->transform().SetLocalPosition(BoxPosition(i));
      box->AddComponent<BoxCollider>();
      box->AddComponent<Rigidbody>()->angularDrag = 0;
    }
    for (int i = 0; i < kSettleSteps; ++i) engine.Frame(Time::kFixedDeltaTime);
  }

  Engine engine;
  PhysicsWorld physics;
};

void BM_EngineFrame(benchmark::State& state) {
  EngineScene scene;
  for (auto _ : state) scene.engine.Frame(Time::kFixedDeltaTime);
  state.counters["bodies"] = kSide * kSide;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_PhysicsWorldStep(benchmark::State& state) {
  EngineScene scene;
  for (auto _ : state) scene.physics.FixedStep(Time::kFixedDeltaTime);
  state.counters["bodies"] = kSide * kSide;
}
BENCHMARK(BM_PhysicsWorldStep)->Unit(benchmark::kMicrosecond);

// The same bodies made by hand in a bare Bullet world; `compound` wraps each box in a one-child
// compound.
void BareBulletSteps(benchmark::State& state, bool compound) {
  gDisableDeactivation = true;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity(btVector3(0, -9.81f, 0));

  btBoxShape groundShape(btVector3(50, 0.5f, 50));
  btRigidBody ground(0, nullptr, &groundShape);
  world.addRigidBody(&ground);
  btBoxShape boxShape(btVector3(0.5f, 0.5f, 0.5f));
  btVector3 inertia;
  boxShape.calculateLocalInertia(1, inertia);
  std::vector<std::unique_ptr<btCompoundShape>> compounds;
  std::vector<std::unique_ptr<btRigidBody>> boxes;
  for (int i = 0; i < kSide * kSide; ++i) {
    const Vector3 p = BoxPosition(i);
    btCollisionShape* shape = &boxShape;
    if (compound) {
      compounds.push_back(std::make_unique<btCompoundShape>());
      compounds.back()->addChildShape(btTransform::getIdentity(), &boxShape);
      shape = compounds.back().get();
    }
    auto box = std::make_unique<btRigidBody>(1, nullptr, shape, inertia);
    box->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    world.addRigidBody(box.get());
    boxes.push_back(std::move(box));
  }
  for (int i = 0; i < kSettleSteps; ++i) world.stepSimulation(Time::kFixedDeltaTime, 0);

  for (auto _ : state) world.stepSimulation(Time::kFixedDeltaTime, 0);
  state.counters["bodies"] = kSide * kSide;
  for (const auto& box : boxes) world.removeRigidBody(box.get());
  world.removeRigidBody(&ground);
}
// The baseline: plain box shapes, which is what a Rigidbody with one collider on its centre gives
// Bullet, as every box here has.
void BM_BareBulletStep(benchmark::State& state) {
  BareBulletSteps(state, false);
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond);

// Not the engine's case here: each box in a one-child compound, which is what a body pays whose
// lone collider sits off its centre (or that carries several colliders).
void BM_BareBulletStepOneChildCompounds(benchmark::State& state) {
  BareBulletSteps(state, true);
}
BENCHMARK(BM_BareBulletStepOneChildCompounds)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ringroad
