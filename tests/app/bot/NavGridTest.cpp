/*
 * Surveys small physics scenes into a grid and checks the way it finds from z = -12 to z = 12.
 * Each row of the table builds its scenery on flat ground and says whether a way exists and
 * whether it stays near the straight line. The order is scenery, a physics step, the survey, then
 * the path. A last test closes a place on a grid that is already built.
 */
#include "app/bot/NavGrid.h"

#include <cmath>
#include <functional>

#include "platform/physics/PhysicsScene.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

struct WayCase {
  const char* name;
  // Puts scenery between the start at z = -12 and the goal at z = 12, on flat ground.
  std::function<void()> build;
  bool reachable;
  // Compared for reachable rows alone; the others hold false.
  bool straight;  // the way keeps within a car's width of the straight line
};

void PrintTo(const WayCase& c, std::ostream* out) {
  *out << c.name;
}

// The position is the middle of the box, so a block stands on the ground when its y is half its
// height.
GameObject* Block(const char* name, const Vector3& at, const Vector3& size) {
  GameObject* block = Object(name, at);
  AddBox(block, size);
  return block;
}

// A deck 2.4 m up round the goal, and, if asked, steps of 0.3 m up to it from the start's side,
// as gentle as a ramp.
void Deck(bool withSteps) {
  Block("Deck", Vector3(0, 1.2f, 12), Vector3(12, 2.4f, 8));
  if (!withSteps) return;
  // Step 1 is 0.3 m high at z = -5 and step 7 is 2.1 m high at z = 7, ending at z = 8 where the
  // deck begins. The last rise to 2.4 m is again 0.3 m.
  for (int step = 1; step <= 7; ++step) {
    const float height = 0.3f * static_cast<float>(step);
    Block("Step", Vector3(0, height / 2, -7 + 2.0f * static_cast<float>(step)),
          Vector3(12, height, 2));
  }
}

class NavGridTest : public PhysicsScene, public ::testing::WithParamInterface<WayCase> {};

TEST_P(NavGridTest, FindsAWayACarCanDrive) {
  // One metre thick and centred at -0.5, so its top lies at y = 0, the height of the start and
  // goal.
  Block("Ground", Vector3(0, -0.5f, 0), Vector3(80, 1, 80));
  GetParam().build();
  Step();
  NavGrid grid;
  grid.Build(Vector3(0.0f), 30);
  const std::vector<Vector3> path = grid.Path(Vector3(0, 0, -12), Vector3(0, 0, 12));
  ASSERT_EQ(!path.empty(), GetParam().reachable);
  bool straight = true;
  for (const Vector3& point : path) {
    EXPECT_FALSE(grid.Blocked(point)) << point.x << ", " << point.z;
    straight = straight && std::fabs(point.x) < 2;
  }
  // An empty path leaves straight true without having looked at a point, so it is not compared
  // then.
  if (GetParam().reachable) EXPECT_EQ(straight, GetParam().straight);
}

const WayCase kWays[] = {
    {"OpenGround", [] {}, true, true},
    {"AWallIsDrivenRound", [] { Block("Wall", Vector3(0, 1, 0), Vector3(20, 2, 1)); }, true, false},
    {"AHurdleIsAWall",
     [] {
       // A trigger with this tag counts as a wall, unlike the untagged trigger further down, which
       // is driven through.
       GameObject* hurdle = Object("Hurdle", Vector3(0, 0.7f, 0));
       hurdle->SetTag("Hardle");
       AddBox(hurdle, Vector3(20, 1.4f, 0.8f), true);
     },
     true, false},
    {"AGapACarFitsBesideAHurdleIsNotRiskedButAWallsIs",
     [] {
       // The hurdle ends at x = -0.5 and the wall begins at x = 3. The straight line at x = 0 runs
       // through that gap, half a metre from the hurdle, and the way must leave it.
       GameObject* hurdle = Object("Hurdle", Vector3(-10, 0.7f, 0));
       hurdle->SetTag("Hardle");
       AddBox(hurdle, Vector3(19, 1.4f, 0.8f), true);
       Block("Wall", Vector3(12.5f, 1, 0), Vector3(19, 2, 1));
     },
     true, false},
    {"AnotherTriggerIsDrivenThrough",
     [] { AddBox(Object("Ring", Vector3(0, 1, 0)), Vector3(20, 2, 1), true); }, true, true},
    {"ALooseCrateIsPushedAside",
     [] { AddBody(Block("Crate", Vector3(0, 1, 0), Vector3(20, 2, 1))); }, true, true},
    {"ANarrowRoadIsDrivenThrough",
     [] {
       // The walls cover x from -30 to -3 and from 3 to 30, and the kerbs narrow the road to the 4
       // m between x = -2 and 2.
       Block("Left", Vector3(-16.5f, 1, 0), Vector3(27, 2, 1));
       Block("Right", Vector3(16.5f, 1, 0), Vector3(27, 2, 1));
       Block("LeftKerb", Vector3(-2.5f, 1, 0), Vector3(1, 2, 12));
       Block("RightKerb", Vector3(2.5f, 1, 0), Vector3(1, 2, 12));
     },
     true, true},
    {"ARaisedDeckIsReachedUpAGentleRise", [] { Deck(true); }, true, true},
    {"ARaisedDeckWithoutARiseIsOutOfReach", [] { Deck(false); }, false, false},
    {"ALedgeHigherThanAKerbIsOutOfReach",
     [] { Block("Ledge", Vector3(0, 0.3f, 12), Vector3(12, 0.6f, 12)); }, false, false},
    // So close ahead that the start's own cell is blocked, which lets a car leave across blocked
    // cells, but not through the wall itself.
    {"ALowWallJustAheadOfTheStartIsDrivenRound",
     [] { Block("Kerb", Vector3(0, 0.5f, -10.2f), Vector3(20, 1, 0.6f)); }, true, false},
    {"AWalledYardHasNoWayIn",
     [] {
       Block("North", Vector3(0, 1, 18), Vector3(14, 2, 1));
       Block("South", Vector3(0, 1, 6), Vector3(14, 2, 1));
       Block("East", Vector3(7, 1, 12), Vector3(1, 2, 14));
       Block("West", Vector3(-7, 1, 12), Vector3(1, 2, 14));
     },
     false, false},
};

INSTANTIATE_TEST_SUITE_P(Ways, NavGridTest, ::testing::ValuesIn(kWays), CaseName());

TEST_F(PhysicsScene, APlaceClosedAfterTheSurveyIsDrivenRound) {
  Block("Ground", Vector3(0, -0.5f, 0), Vector3(80, 1, 80));
  Step();
  NavGrid grid;
  grid.Build(Vector3(0.0f), 30);
  grid.Close(Vector3(0.0f), 4);
  EXPECT_TRUE(grid.Blocked(Vector3(3, 0, 0)));
  const std::vector<Vector3> path = grid.Path(Vector3(0, 0, -12), Vector3(0, 0, 12));
  ASSERT_FALSE(path.empty());
  // The closed circle has a radius of 4 round the origin, so a way round it keeps each point
  // further out than that.
  for (const Vector3& point : path) EXPECT_GT(std::hypot(point.x, point.z), 4) << point.x;
}

}  // namespace
}  // namespace ringroad
