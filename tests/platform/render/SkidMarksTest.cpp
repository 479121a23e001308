/*
 * Lays skid marks through a small helper and checks how the strip grows, joins, fades and gives
 * way to newer marks. Run feeds evenly spaced ground points to trail 0, and the cases then read
 * the marks back by index, oldest first. The quality level is shared by the whole process and
 * limits the capacity, so it is reset after every case.
 */
#include "platform/render/SkidMarks.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/QualitySettings.h"

namespace ringroad {
namespace {

constexpr glm::vec3 kUp{0, 1, 0};

class SkidMarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    marks = GameObject::Create("Marks")->AddComponent<SkidMarks>();
    marks->maxMarks = 12;
    marks->spacing = 0.45f;
  }
  void TearDown() override { QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel); }

  // Trail 0 runs along +Z from 0 in `steps` steps of `step` metres.
  void Run(int steps, float step) {
    for (int i = 0; i <= steps; ++i) marks->Lay(0, {0, 0, static_cast<float>(i) * step}, kUp);
  }

  Engine engine;
  SkidMarks* marks = nullptr;
};

TEST_F(SkidMarksTest, AStripGrowsOneQuadASpacingAndJoinsUp) {
  // Points come every 0.1 m up to 2 m, and a quad is due once 0.45 m is passed, so quads end at
  // 0.5, 1, 1.5 and 2 m.
  Run(20, 0.1f);
  ASSERT_EQ(marks->markCount(), 4) << "a quad each half metre of the two";
  for (int i = 1; i < marks->markCount(); ++i) {
    EXPECT_EQ(marks->MarkAt(i).corners[0], marks->MarkAt(i - 1).corners[3]) << "no gap at " << i;
    EXPECT_EQ(marks->MarkAt(i).corners[1], marks->MarkAt(i - 1).corners[2]) << "no gap at " << i;
  }
  const SkidMarks::Mark& first = marks->MarkAt(0);
  EXPECT_NEAR(glm::distance(first.corners[0], first.corners[1]), marks->width, 1e-5f);
  EXPECT_GT(first.corners[0].y, 0) << "lifted off the ground";

  marks->Lift(0);
  marks->Lay(0, {5, 0, 0}, kUp);
  EXPECT_EQ(marks->markCount(), 4) << "a lifted trail starts afresh, not joined across";
}

TEST_F(SkidMarksTest, TheRingNeverGrowsPastItsQualityShareAndKeepsTheNewest) {
  for (const int level : {2, 0}) {
    QualitySettings::SetQualityLevel(level);
    // Run starts again at z = 0, so without the lift the second pass would be joined to the first
    // one's end at 100 m.
    marks->Lift(0);
    Run(200, 0.5f);
    EXPECT_EQ(marks->markCount(), marks->capacity()) << "quality " << level;
    EXPECT_NEAR(marks->MarkAt(marks->markCount() - 1).corners[2].z, 100, 1e-3f);
  }
  EXPECT_EQ(marks->capacity(), 3) << "a quarter of twelve at the lowest quality";
}

TEST_F(SkidMarksTest, MarksFadeOverTheirLifetimeAndThenGo) {
  marks->lifetime = 2;
  Run(2, 0.5f);
  ASSERT_EQ(marks->markCount(), 2);
  EXPECT_FLOAT_EQ(marks->Opacity(marks->MarkAt(0)), 1);
  // Sixty frames make one second, half the lifetime of 2; the next 61 go one frame past its end,
  // so rounding cannot keep a mark alive.
  for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60);
  EXPECT_NEAR(marks->Opacity(marks->MarkAt(0)), 0.5f, 0.02f);
  for (int i = 0; i < 61; ++i) engine.Frame(1.0f / 60);
  EXPECT_EQ(marks->markCount(), 0);
}

}  // namespace
}  // namespace ringroad
