/*
 * Checks the speedometer in three layers: the reading worked out from a speed, the geometry of the
 * dial, and the component run inside an engine. ReadSpeed and the dial functions are called
 * directly, without an engine. The last test wires a Speedometer to a vehicle and a text, sets the
 * vehicle's speed, and reads the text and the drawn paths after a frame has passed.
 */
#include "course/Speedometer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "course/SpeedDial.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

struct ReadingCase {
  const char* name;
  float kmh;
  int shown;
  float share;
};

class SpeedReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(SpeedReadingTest, ShowsWholeKmhAndTheNeedlesShareOfTheDial) {
  const SpeedReading reading = ReadSpeed(GetParam().kmh, 200);
  EXPECT_EQ(reading.kmh, GetParam().shown);
  EXPECT_FLOAT_EQ(reading.share, GetParam().share);
}

// The share comes from the unrounded speed: 87.6 of 200 gives 0.438, while 88 would give 0.44.
// Past full scale the number keeps climbing but the share stops at 1. NaN has to be turned into 0,
// since a NaN share would equal nothing.
INSTANTIATE_TEST_SUITE_P(
    Speeds, SpeedReadingTest,
    ::testing::Values(ReadingCase{"AtRest", 0, 0, 0}, ReadingCase{"Rounded", 87.6f, 88, 0.438f},
                      ReadingCase{"FullScale", 200, 200, 1},
                      ReadingCase{"PastFullScaleTheNeedleStops", 260, 260, 1},
                      ReadingCase{"NoiseBelowRest", -0.3f, 0, 0},
                      ReadingCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0, 0}),
    CaseName());

TEST(SpeedDial, SweepsThreeQuartersOfATurnClockwiseFromLowLeftThroughTop) {
  const glm::vec2 rest = DialPoint(0, 10), middle = DialPoint(0.5f, 10), full = DialPoint(1, 10);
  EXPECT_NEAR(rest.x, -10 / std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(rest.y, -10 / std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(middle.x, 0, 1e-4f);
  EXPECT_NEAR(middle.y, 10, 1e-4f);
  EXPECT_NEAR(full.x, 10 / std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(full.y, -10 / std::sqrt(2.0f), 1e-4f);
  const std::vector<glm::vec2> arc = DialArc(0, 1, 10);
  EXPECT_EQ(arc.front(), rest);
  EXPECT_EQ(arc.back(), full);
  // Neighbouring points must lie less than 1 apart so the arc looks round. Three quarters of a
  // circle of radius 10 is about 47.1 long, so it takes at least 48 segments.
  for (std::size_t i = 1; i < arc.size(); ++i) EXPECT_LT(glm::distance(arc[i - 1], arc[i]), 1);
}

TEST(Speedometer, WritesTheVehiclesSpeedAndPointsItsNeedleAtIt) {
  Engine engine;
  GameObject* dial = GameObject::Create("Speedometer");
  dial->AddComponent<RectTransform>()->sizeDelta = {150, 150};
  auto* speedometer = dial->AddComponent<Speedometer>();
  speedometer->readout = GameObject::Create("Speed")->AddComponent<Text>();
  auto* car = GameObject::Create("Car")->AddComponent<VehicleController>();
  speedometer->vehicle = car;
  car->currentSpeed = 100;
  engine.Frame(1.0f / 60);

  EXPECT_EQ(speedometer->readout->text, "100");
  // Held by reference, so the checks after the second frame see the paths as redrawn.
  const std::vector<ShapePath>& paths = dial->GetComponent<VectorShape>()->paths;
  // The needle is the one path of the needle's colour; at half scale it points straight up.
  const auto needle = std::ranges::find(paths, speedometer->needleColor, &ShapePath::color);
  ASSERT_NE(needle, paths.end());
  const glm::vec2 tip = *std::ranges::max_element(needle->points, {}, &glm::vec2::y);
  EXPECT_NEAR(tip.x, 0, 1e-3f);
  // The dial is 150 wide, so its edge lies 75 from the centre and the tip must fall between 50 and
  // 75.
  EXPECT_GT(tip.y, 50);
  EXPECT_LT(tip.y, 75) << "inside the dial";
  const auto lit = std::ranges::find(paths, speedometer->arcColor, &ShapePath::color);
  ASSERT_NE(lit, paths.end());
  // The lit arc ends where the needle points, which at 100 of 200 is the top, at x = 0.
  EXPECT_NEAR(lit->points.back().x, 0, 1e-3f) << "lit up to the top";

  car->currentSpeed = 0;
  engine.Frame(1.0f / 60);
  EXPECT_EQ(speedometer->readout->text, "0");
  EXPECT_EQ(std::ranges::count(paths, speedometer->arcColor, &ShapePath::color), 0)
      << "no lit arc at rest";
}

}  // namespace
}  // namespace ringroad
