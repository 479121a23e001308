/*
 * Feeds made-up frame times to the render scale governor and checks the scale it picks. The
 * governor judges frames a batch at a time by their median, moves in steps of 0.125 and stays
 * between a floor and a ceiling. The number of frames fed matters, since frames short of a batch
 * carry over into the next call. The expected scales are exact binary fractions, so they are
 * compared for equality.
 */
#include "platform/render/RenderScaleGovernor.h"

#include <gtest/gtest.h>

namespace ringroad {
namespace {

constexpr float kBudget = 1.0f / 60;
constexpr int kBatch = RenderScaleGovernor::kFramesJudged;

// Frames of one time each; the scale after them.
float Feed(RenderScaleGovernor& governor, float seconds, int frames) {
  for (int i = 0; i < frames; ++i) governor.Observe(seconds, kBudget);
  return governor.scale();
}

RenderScaleGovernor Ranged(float floor, float ceiling) {
  RenderScaleGovernor governor;
  governor.Restart(floor, ceiling);
  return governor;
}

TEST(RenderScaleGovernorTest, ClimbsAStepABatchOnFastFramesAndStopsAtTheCeiling) {
  RenderScaleGovernor governor = Ranged(0.5f, 1.0f);
  EXPECT_EQ(governor.scale(), 0.5f) << "a range starts at its floor";
  // One frame short of a batch. The first frame of the next call closes it, so each later call
  // ends exactly one batch.
  EXPECT_EQ(Feed(governor, 0.001f, kBatch - 1), 0.5f) << "nothing is judged before a batch";
  for (float expected : {0.625f, 0.75f, 0.875f, 1.0f, 1.0f}) {
    EXPECT_EQ(Feed(governor, 0.001f, kBatch), expected);
  }
}

TEST(RenderScaleGovernorTest, FallsAStepABatchOnSlowFramesAndStopsAtTheFloor) {
  RenderScaleGovernor governor = Ranged(0.5f, 1.0f);
  Feed(governor, 0.001f, 4 * kBatch);
  ASSERT_EQ(governor.scale(), 1.0f);
  for (float expected : {0.875f, 0.75f, 0.625f, 0.5f, 0.5f}) {
    EXPECT_EQ(Feed(governor, 2 * kBudget, kBatch), expected);
  }
}

TEST(RenderScaleGovernorTest, ClimbsOnlyWhenFramesGrownWithThePixelsWouldStillFit) {
  // From half size a step draws 1.5625 times the pixels; the step is taken while that many
  // times the median stays within 90% of the budget.
  const struct {
    float shareOfBudget;
    float expected;
  } rows[] = {{0.55f, 0.625f}, {0.57f, 0.625f}, {0.59f, 0.5f}, {0.8f, 0.5f}, {1.0f, 0.5f}};
  // 0.57 x 1.5625 = 0.89 still fits under 0.9, while 0.59 x 1.5625 = 0.92 does not. At 1.0 the
  // scale is already on its floor.
  for (const auto& row : rows) {
    RenderScaleGovernor governor = Ranged(0.5f, 1.0f);
    EXPECT_EQ(Feed(governor, row.shareOfBudget * kBudget, kBatch), row.expected)
        << row.shareOfBudget;
  }
}

TEST(RenderScaleGovernorTest, HoldsOnNoisyFramesNearTheBudget) {
  RenderScaleGovernor governor = Ranged(0.5f, 1.0f);
  Feed(governor, 0.001f, 2 * kBatch);
  ASSERT_EQ(governor.scale(), 0.75f);
  // Most frames a little inside the budget, nearly half of them far over it or far under.
  for (int i = 0; i < 100 * kBatch; ++i) {
    // The 7 slow and 7 fast frames balance, leaving the median at 0.8. A step up would need 0.8 x
    // (0.875 / 0.75)^2 = 1.09 of the budget, so the scale does not climb, and 0.8 is within
    // budget, so it does not fall.
    const int phase = i % kBatch;
    const float seconds = phase < 7 ? 3 * kBudget : phase < 14 ? 0.001f : 0.8f * kBudget;
    governor.Observe(seconds, kBudget);
    ASSERT_EQ(governor.scale(), 0.75f) << "frame " << i;
  }
}

TEST(RenderScaleGovernorTest, AScaleThatRanOverWaitsLongerEachTimeBeforeItIsTriedAgain) {
  RenderScaleGovernor governor = Ranged(0.5f, 1.0f);
  ASSERT_EQ(Feed(governor, 0.001f, kBatch), 0.625f);
  const int hold = RenderScaleGovernor::kFirstHoldFrames;
  // Each failed try doubles the hold. The next climb comes with the batch that ends `wait` fast
  // frames after the fall.
  for (int wait : {hold, 2 * hold, 4 * hold}) {
    ASSERT_EQ(Feed(governor, 2 * kBudget, kBatch), 0.5f);
    EXPECT_EQ(Feed(governor, 0.001f, wait - kBatch), 0.5f) << "still held before " << wait;
    EXPECT_EQ(Feed(governor, 0.001f, kBatch), 0.625f) << "tried again after " << wait;
  }
}

TEST(RenderScaleGovernorTest, FallsThroughABusySpellAndClimbsBackWithoutWaiting) {
  RenderScaleGovernor governor = Ranged(0.5f, 1.0f);
  Feed(governor, 0.001f, 4 * kBatch);
  // Once 1.0 has lasted out its trial batches, a later overrun brings no hold, so the climb below
  // starts with the first fast batch.
  Feed(governor, 0.001f, RenderScaleGovernor::kTrialBatches * kBatch);
  ASSERT_EQ(governor.scale(), 1.0f);
  EXPECT_EQ(Feed(governor, 3 * kBudget, 4 * kBatch), 0.5f);
  EXPECT_EQ(Feed(governor, 0.001f, kBatch), 0.625f);
}

TEST(RenderScaleGovernorTest, ARestartGoesBackToTheFloorOfItsRange) {
  RenderScaleGovernor governor = Ranged(0.5f, 1.0f);
  Feed(governor, 0.001f, 2 * kBatch);
  governor.Restart(0.5f, 0.75f);
  EXPECT_EQ(governor.scale(), 0.5f);
  EXPECT_EQ(Feed(governor, 0.001f, 5 * kBatch), 0.75f);
  governor.Restart(0.5f, 0.25f);
  EXPECT_EQ(Feed(governor, 0.001f, 5 * kBatch), 0.5f) << "a ceiling under the floor is the floor";
}

}  // namespace
}  // namespace ringroad
