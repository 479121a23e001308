#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"
#include "support/VectorWith.h"

namespace ringroad {
namespace {

struct MoveCase {
  const char* what;
  // Builds a crate standing at x = 0 and returns what moves it to x = 10 between steps.
  std::function<std::function<void()>(GameObject& crate)> setUp;
};

void PrintTo(const MoveCase& move, std::ostream* out) {
  *out << move.what;
}

class QueryScene : public PhysicsScene {
 protected:
  // The name of what a ray straight down at `x` meets first, or "" for nothing.
  static std::string DownAt(float x) {
    RaycastHit hit;
    if (!Physics::Raycast(Vector3(x, 10, 0), Vector3(0, -1, 0), 20, hit)) return "";
    return hit.collider->gameObject().name();
  }
};

class QueryTest : public QueryScene, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(QueryTest, WhatGameCodeMovesIsSeenByTheNextRay) {
  GameObject* crate = Object("Crate", Vector3(0.0f));
  const std::function<void()> move = GetParam().setUp(*crate);
  Step(2);
  ASSERT_EQ(DownAt(0), "Crate");
  ASSERT_EQ(DownAt(10), "");

  move();
  EXPECT_EQ(DownAt(10), "Crate") << "with no step between";
  EXPECT_EQ(DownAt(0), "");
}

const MoveCase kMoves[] = {
    {"DynamicBody",
     [](GameObject& crate) {
       AddBox(&crate, Vector3(1.0f));
       AddBody(&crate);
       return [&crate] {
         crate.transform().SetLocalPosition(WithX(crate.transform().localPosition(), 10));
       };
     }},
    {"KinematicBody",
     [](GameObject& crate) {
       AddBox(&crate, Vector3(1.0f));
       AddBody(&crate)->SetKinematic(true);
       return [&crate] { crate.transform().SetPosition(Vector3(10, 0, 0)); };
     }},
    {"StaticCollider",
     [](GameObject& crate) {
       AddBox(&crate, Vector3(1.0f));
       return [&crate] {
         crate.transform().SetLocalPosition(WithX(crate.transform().localPosition(), 10));
       };
     }},
    {"BodyMovedThroughItsParent",
     [](GameObject& crate) {
       GameObject* holder = Object("Holder", Vector3(0.0f));
       crate.transform().SetParent(&holder->transform());
       AddBox(&crate, Vector3(1.0f));
       AddBody(&crate);
       return [holder] {
         holder->transform().SetLocalPosition(WithX(holder->transform().localPosition(), 10));
       };
     }},
    {"ColliderSwitchedBetweenBoxes",
     [](GameObject& crate) {
       BoxCollider* here = AddBox(&crate, Vector3(1.0f));
       GameObject* there = Object("Crate", Vector3(10, 0, 0));
       BoxCollider* other = AddBox(there, Vector3(1.0f));
       other->SetEnabled(false);
       return [here, other] {
         here->SetEnabled(false);
         other->SetEnabled(true);
       };
     }},
};

INSTANTIATE_TEST_SUITE_P(Moves, QueryTest, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.what); });

// Nothing but physics moves the crate, yet the trigger riding on it is where the crate took it by
// the next ray.
TEST_F(QueryScene, ATriggerRidingOnABodyIsWherePhysicsTookIt) {
  GameObject* crate = Object("Crate", Vector3(0.0f));
  AddBox(crate, Vector3(1.0f));
  AddBody(crate)->SetVelocity({60, 0, 0});
  AddBox(Object("Rider", Vector3(0, 2, 0), crate), Vector3(0.5f), true);
  Step(10);
  const float x = crate->transform().position().x;
  ASSERT_GT(x, 5);
  EXPECT_EQ(DownAt(x), "Rider");
  EXPECT_EQ(DownAt(0), "");
}

// Nothing watched where a body's part stood while it was part of the body's shape; once it is a
// trigger of its own, its moves must reach the next ray, with nothing else moving meanwhile.
TEST_F(QueryScene, APartTurnedIntoATriggerIsSeenWhereItIsMovedTo) {
  GameObject* crate = Object("Crate", Vector3(0.0f));
  AddBox(crate, Vector3(1.0f));
  AddBody(crate)->SetKinematic(true);
  GameObject* part = Object("Part", Vector3(0.0f), crate);
  BoxCollider* box = AddBox(part, Vector3(0.5f));
  Step(2);
  box->isTrigger = true;
  Step(1);
  ASSERT_EQ(DownAt(10), "");

  part->transform().SetLocalPosition({10, 0, 0});
  EXPECT_EQ(DownAt(10), "Part");
}

// The first thing each query that can pass over an object meets along +z from the origin.
struct PassOverCase {
  const char* name;
  std::function<std::string(const Transform* passOver)> ahead;
};

const PassOverCase kPassOvers[] = {
    {"Fan",
     [](const Transform* passOver) {
       const Ray ray{Vector3(0.0f), Vector3(0, 0, 1)};
       const std::optional<RaycastHit> hit =
           Physics::RaycastFan({&ray, 1}, 20, Physics::kAllLayers, true, passOver)[0];
       return hit ? hit->collider->gameObject().name() : std::string();
     }},
    {"All",
     [](const Transform* passOver) {
       const std::vector<RaycastHit> hits = Physics::RaycastAll(
           Vector3(0.0f), Vector3(0, 0, 1), 20, Physics::kAllLayers, true, passOver);
       return hits.empty() ? std::string() : hits.front().collider->gameObject().name();
     }},
};

class PassOverTest : public QueryScene, public ::testing::WithParamInterface<PassOverCase> {};

// A ray from inside a car looks past the car, its parts and what rides on it, but not past
// another car beyond them.
TEST_P(PassOverTest, ARayPassesOverWhatIsAtOrBelowWhatItIsToldToPassOver) {
  GameObject* car = Object("Car", Vector3(0.0f));
  AddBox(car, Vector3(2.0f));
  AddBody(car);
  AddBox(Object("Bumper", Vector3(0, 0, 2), car), Vector3(1.0f));
  AddBox(Object("Pickup", Vector3(0, 0, 4), car), Vector3(1.0f), true);
  AddBox(Object("Wall", Vector3(0, 0, 10)), Vector3(1.0f));
  Step(2);
  const auto& ahead = GetParam().ahead;
  ASSERT_EQ(ahead(nullptr), "Bumper");
  EXPECT_EQ(ahead(&car->transform()), "Wall");

  GameObject* other = Object("Other Car", Vector3(0, 0, 7));
  AddBox(other, Vector3(1.0f));
  AddBody(other);
  Step(1);
  EXPECT_EQ(ahead(&car->transform()), "Other Car");
}

INSTANTIATE_TEST_SUITE_P(Queries, PassOverTest, ::testing::ValuesIn(kPassOvers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ringroad
