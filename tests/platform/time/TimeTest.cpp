/*
 * Checks the limits the clock puts on its time scale and on the length of one frame. The
 * parameterised cases drive Time alone through Reset, SetTimeScale and Advance, while the last
 * test sends a huge scale through a whole engine frame and counts the fixed steps it causes. Time
 * is static state, so a case resets it before and after.
 */
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <type_traits>

#include "platform/core/Engine.h"

namespace ringroad {
namespace {

// A reference type never counts as const itself, so it is stripped before the check.
static_assert(std::is_const_v<std::remove_reference_t<decltype(Time::timeScale)>> &&
                  std::is_const_v<std::remove_reference_t<decltype(Time::time)>> &&
                  std::is_const_v<std::remove_reference_t<decltype(Time::deltaTime)>>,
              "only the clock moves its values");

struct ScaleCase {
  const char* name;
  float scale;
  float frameSeconds;
  float timeScale;  // as kept
  float deltaTime;  // of one frame
};

void PrintTo(const ScaleCase& row, std::ostream* out) {
  *out << row.name;
}

class TimeScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TimeScaleTest, KeepsTheScaleInRangeAndAFrameToAThirdOfASecond) {
  const ScaleCase& c = GetParam();
  Time::Reset();
  Time::SetTimeScale(c.scale);
  Time::Advance(c.frameSeconds);
  EXPECT_FLOAT_EQ(Time::timeScale, c.timeScale);
  EXPECT_FLOAT_EQ(Time::deltaTime, c.deltaTime);
  EXPECT_DOUBLE_EQ(Time::time, Time::deltaTime);
  Time::Reset();
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Scales are kept within 0 to 100, and NaN becomes 0. The delta is scale times frame, capped at a
// third: 100 / 60 is about 1.67, so 0.333 is kept. The infinite scale gets a frame of 0 because an
// unclamped infinity times 0 would be NaN.
INSTANTIATE_TEST_SUITE_P(
    Scales, TimeScaleTest,
    ::testing::Values(ScaleCase{"Normal", 1, 0.25f, 1, 0.25f},
                      ScaleCase{"Double", 2, 0.125f, 2, 0.25f},
                      ScaleCase{"Stopped", 0, 0.25f, 0, 0}, ScaleCase{"Negative", -3, 0.25f, 0, 0},
                      ScaleCase{"NotANumber", kNaN, 0.25f, 0, 0},
                      ScaleCase{"StallOfTwoSeconds", 1, 2, 1, 1.0f / 3},
                      ScaleCase{"HundredThousand", 1e5f, 1.0f / 60, 100, 1.0f / 3},
                      ScaleCase{"TenToTheThirty", 1e30f, 1.0f / 60, 100, 1.0f / 3},
                      ScaleCase{"Infinite", kInfinity, 0, 100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class StepCounter : public EngineSystem {
 public:
  void FixedStep(float) override { ++steps; }
  int steps = 0;
};

// Without the cap the frame would last 1.67 seconds and run about five times as many steps.
TEST(FixedSteps, AHugeTimeScaleRunsOnlyTheStepsOfAThirdOfASecond) {
  Engine engine;
  StepCounter counter;
  engine.AddSystem(&counter);
  Time::SetTimeScale(1e5f);
  engine.Frame(1.0f / 60);
  EXPECT_LE(counter.steps, 17);
  EXPECT_GE(counter.steps, 16);
  engine.RemoveSystem(&counter);
}

}  // namespace
}  // namespace ringroad
