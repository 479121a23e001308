/*
 * Builds a scattering of trees from a seed and checks where they land: outside a clear rectangle,
 * within the reach, and in the same places for the same seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "course/SceneryScatter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace ringroad {
namespace {

// Each call uses an engine of its own and returns plain positions, so two results can be compared
// after their objects are gone.
std::vector<Vector3> Scatter(int seed) {
  Engine engine;
  const Prefab tree{"Tree", [] { return GameObject::Create("Tree"); }};
  engine.BeginConstruction();
  GameObject* land = GameObject::Create("Scenery");
  auto* scatter = land->AddComponent<SceneryScatter>();
  scatter->pieces = {tree};
  scatter->clear = {50, 30};
  scatter->reach = {80, 60};
  scatter->count = 40;
  scatter->seed = seed;
  engine.EndConstruction();
  std::vector<Vector3> placed;
  for (const Transform* piece : land->transform().children()) placed.push_back(piece->position());
  return placed;
}

TEST(SceneryScatterTest, StrewsPiecesBeyondTheClearRectangleTheSameForASeed) {
  const std::vector<Vector3> placed = Scatter(7);
  ASSERT_EQ(placed.size(), 40u);
  for (const Vector3& at : placed) {
    // Being past one edge is enough: (60, 10) is allowed although 10 is less than 30.
    EXPECT_TRUE(std::abs(at.x) >= 50 || std::abs(at.z) >= 30) << at.x << ' ' << at.z;
    EXPECT_LE(std::abs(at.x), 80);
    EXPECT_LE(std::abs(at.z), 60);
  }
  // Compared exactly, since the same seed must repeat every position.
  EXPECT_EQ(Scatter(7), placed);
  EXPECT_NE(Scatter(8), placed);
}

}  // namespace
}  // namespace ringroad
