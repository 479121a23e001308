/*
 * Checks a curve of time and value keys: what Evaluate gives between, on and outside the keys,
 * that smooth interpolation stays within their values, and how a curve converts to and from a
 * Value. The evaluation cases build a fresh curve per row, while the conversion tests fill an
 * existing one to see what From leaves alone.
 */
#include "platform/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/CaseName.h"

namespace ringroad {
namespace {

using Interpolation = CurveInterpolation;

struct CurveCase {
  const char* name;
  std::vector<Keyframe> keys;
  Interpolation interpolation;
  float time;
  float expected;
};

class CurveEvaluationTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluationTest, Evaluates) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(AnimationCurve(c.keys, c.interpolation).Evaluate(c.time), c.expected, 1e-5f);
}

const std::vector<Keyframe> kRise{{0, 0}, {1, 10}};
const std::vector<Keyframe> kPeak{{0, 0}, {1, 10}, {3, 0}};
const std::vector<Keyframe> kSlope{{0, 0}, {1, 1}, {2, 2}};
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The smoothstep at 0.25 is 3/16 - 2/64 = 0.15625, times 10 gives 1.5625. On kSlope the halfway
// value 0.5 loses 1/8 to the far key's tangent of 1, leaving 0.375. Before 1 on kPeak both
// tangents are flat, so 0.9 gives 10 * (2.43 - 1.458) = 9.72. In the last row, 1.5 lies after the
// second key at time 1, so it reads 6 and not a ramp from 2.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveEvaluationTest,
    ::testing::Values(
        CurveCase{"LinearBetweenKeys", kRise, Interpolation::Linear, 0.25f, 2.5f},
        CurveCase{"LinearOnALaterSegment", kPeak, Interpolation::Linear, 2, 5},
        CurveCase{"LinearOnAKey", kPeak, Interpolation::Linear, 1, 10},
        // Flat tangents at the ends make two keys a smoothstep: 3s^2 - 2s^3.
        CurveCase{"SmoothEasesOutOfTheFirstKey", kRise, Interpolation::Smooth, 0.25f, 1.5625f},
        CurveCase{"SmoothHalfway", kRise, Interpolation::Smooth, 0.5f, 5},
        // The middle key's tangent is its neighbours' slope, 1; the first key's is flat.
        CurveCase{"SmoothThroughAKey", kSlope, Interpolation::Smooth, 0.5f, 0.375f},
        CurveCase{"SmoothRestsOnAPeak", kPeak, Interpolation::Smooth, 0.9f, 9.72f},
        CurveCase{"HoldsTheFirstValueBefore", kPeak, Interpolation::Smooth, -5, 0},
        CurveCase{"HoldsTheLastValueAfter", kRise, Interpolation::Linear, 7, 10},
        CurveCase{"NotANumberReadsAsTheStart", kRise, Interpolation::Smooth, kNaN, 0},
        CurveCase{"SingleKeyBefore", {{0.5f, 3}}, Interpolation::Smooth, 0, 3},
        CurveCase{"SingleKeyOn", {{0.5f, 3}}, Interpolation::Linear, 0.5f, 3},
        CurveCase{"SingleKeyAfter", {{0.5f, 3}}, Interpolation::Smooth, 2, 3},
        CurveCase{"NoKeys", {}, Interpolation::Smooth, 0.5f, 0},
        CurveCase{"KeysInAnyOrder", {{1, 10}, {0, 0}}, Interpolation::Linear, 0.5f, 5},
        CurveCase{"TwoKeysAtOneTimeJump",
                  {{0, 0}, {1, 2}, {1, 6}, {2, 6}},
                  Interpolation::Linear,
                  1.5f,
                  6}),
    CaseName());

TEST(AnimationCurve, NeverOvershootsItsKeys) {
  // The middle key is a valley. A tangent taken from its neighbours, (1 - 1.6) / 1 = -0.6, would
  // carry the curve below 0.9 just after it.
  const AnimationCurve curve({{0, 1.6f}, {0.3f, 0.9f}, {1, 1}}, Interpolation::Smooth);
  for (float t = 0; t <= 1; t += 0.01f) {
    EXPECT_GE(curve.Evaluate(t), 0.9f - 1e-6f) << t;
    EXPECT_LE(curve.Evaluate(t), 1.6f + 1e-6f) << t;
  }
}

TEST(AnimationCurve, ReadsAndWritesAsPairsKeepingItsInterpolation) {
  AnimationCurve curve({}, Interpolation::Linear);
  // A pair may be a vec2 or a list of two numbers, and both forms can stand in one list. Halfway
  // between 1.6 and 1 is 1.3.
  const Value pairs = Value::List{glm::vec2(0, 1.6f), Value::List{1, 1}};
  ASSERT_TRUE(ValueTraits<AnimationCurve>::From(pairs, curve));
  EXPECT_EQ(curve.interpolation, Interpolation::Linear);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.3f);
  const Value written = ValueTraits<AnimationCurve>::To(curve);
  ASSERT_NE(written.As<Value::List>(), nullptr);
  EXPECT_EQ(*written.As<Value::List>()->at(1).As<glm::vec2>(), glm::vec2(1, 1));
}

TEST(AnimationCurve, RefusesWhatIsNotAShortListOfPairs) {
  // The single key gives a value to recognise after three refusals: a number instead of a list, a
  // triple instead of a pair, and one key over the limit.
  AnimationCurve curve({{0, 2}});
  EXPECT_FALSE(ValueTraits<AnimationCurve>::From(Value(3), curve));
  EXPECT_FALSE(ValueTraits<AnimationCurve>::From(Value::List{Value::List{1, 2, 3}}, curve));
  EXPECT_FALSE(ValueTraits<AnimationCurve>::From(
      Value::List(AnimationCurve::kMaxKeys + 1, glm::vec2(0)), curve));
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 2) << "a refused value leaves the curve as it was";
}

}  // namespace
}  // namespace ringroad
