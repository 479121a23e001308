/*
 * Checks the two jobs of an explosion: ending the level and throwing nearby bodies. The first part
 * calls ok() on a loaded level and follows the level's flags over about a second. The second part
 * needs no level, only an engine with a physics world, and compares the velocities of bodies at
 * different distances after a few fixed steps.
 */
#include "course/smootheffect.h"

#include "level/LevelFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

struct BlastCase {
  const char* name;
  bool won;
  bool failed;
};

class ExplosionEnd : public LevelFixture, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(ExplosionEnd, FailsTheLevelASecondLaterUnlessItWasWon) {
  GameManager& game = Load();
  auto* blast = GameObject::Create("Explosion")->AddComponent<smootheffect>();
  game.win = GetParam().won;
  blast->ok();
  // This flag goes up at once in both cases, even after a win; only isGameOver waits for the delay
  // and depends on the win.
  EXPECT_TRUE(game.gameover);
  // The failure must fall between 0.9 and 1.1 seconds after the call.
  Run(0.9f);
  EXPECT_FALSE(game.isGameOver);
  Run(0.2f);
  EXPECT_EQ(game.isGameOver, GetParam().failed);
}

INSTANTIATE_TEST_SUITE_P(Ends, ExplosionEnd,
                         ::testing::Values(BlastCase{"AfterAWinNothing", true, false},
                                           BlastCase{"OtherwiseFails", false, true}),
                         CaseName());

class ExplosionPush : public ::testing::Test {
 protected:
  ExplosionPush() { engine.AddSystem(&physics); }

  static Rigidbody* Crate(const std::string& name, const Vector3& at) {
    GameObject* crate = GameObject::Create(name);
    crate->transform().SetPosition(at);
    crate->AddComponent<BoxCollider>()->size = Vector3(1.0f);
    auto* body = crate->AddComponent<Rigidbody>();
    // Without gravity the crates stay at rest, so whatever velocity they show comes from the
    // blast.
    body->useGravity = false;
    return body;
  }

  Engine engine;
  PhysicsWorld physics;
};

TEST_F(ExplosionPush, ThrowsBodiesWithinItsRadiusJustAfterItAppears) {
  // One crate stands 2 from the blast at the origin and the other 9, on either side of its reach.
  Rigidbody* near = Crate("Near", {2, 0, 0});
  Rigidbody* far = Crate("Far", {9, 0, 0});
  // A vehicle's colliders hang under its body: the body is thrown for them.
  GameObject* holder = GameObject::Create("Holder");
  holder->transform().SetPosition({0, 0, -3});
  auto* held = holder->AddComponent<Rigidbody>();
  held->useGravity = false;
  GameObject* panel = GameObject::Create("Panel", holder);
  // The panel has a collider but no body of its own, so the push has to find the Rigidbody on its
  // parent.
  panel->AddComponent<BoxCollider>()->size = Vector3(1.0f);
  auto* blast = GameObject::Create("Explosion")->AddComponent<smootheffect>();
  blast->power = 200;
  engine.Frame(Time::kFixedDeltaTime);
  EXPECT_EQ(near->velocity(), Vector3(0.0f)) << "not before a hundredth of a second";
  engine.Frame(Time::kFixedDeltaTime);
  engine.Frame(Time::kFixedDeltaTime);
  // The blast seems to come from far below, so it mostly lifts.
  EXPECT_GT(near->velocity().x, 0.01f);
  // A sideways push from the blast's own height would give mostly x; the ratio of 50 holds only if
  // the force is worked out from a point far beneath.
  EXPECT_GT(near->velocity().y, 50 * near->velocity().x);
  EXPECT_EQ(far->velocity(), Vector3(0.0f));
  EXPECT_GT(held->velocity().y, 0.01f);
}

}  // namespace
}  // namespace ringroad
