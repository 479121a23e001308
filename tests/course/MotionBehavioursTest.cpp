/*
 * Runs the components that move or animate something every frame and compares the outcome with a
 * closed formula. The orbit camera is tried around a player, as the level's win camera and between
 * walls; the rotator and the light animation are each sampled from a straight-line curve whose
 * value is easy to work out. Each test sets the component's fields first and then steps the
 * engine, because the work happens inside the frame.
 */
#include <cmath>

#include "course/LightAnimation.h"
#include "course/Rotator.h"
#include "course/camerroate.h"
#include "level/LevelFixture.h"
#include "platform/render/Light.h"
#include "platform/vehicle/VehicleWorld.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

// Heading about the up axis in degrees, from -180 to 180: 0 looks along +z and 90 along +x. Pitch
// drops out, since only the ground components of the forward vector are used.
float YawOf(const Transform& transform) {
  const Vector3 forward = transform.forward();
  return glm::degrees(std::atan2(forward.x, forward.z));
}

struct OrbitCase {
  const char* name;
  int level;
  float degreesPerSecond;
};

class OrbitCamera : public LevelFixture, public ::testing::WithParamInterface<OrbitCase> {};

TEST_P(OrbitCamera, CirclesThePlayerAboutTheUpAxis) {
  Load();
  level->currentLevel = GetParam().level;
  GameObject* player = GameObject::Create("Player");
  player->transform().SetPosition({1, 2, 1});
  GameObject* camera = GameObject::Create("Orbit");
  camera->transform().SetPosition({1, 4, -9});
  camera->AddComponent<camerroate>()->Player = player;
  for (int i = 0; i < 30; ++i) engine->Frame(kFrame);
  // Thirty frames make half a second, so level five turns 30 x 0.5 = 15 degrees.
  const float turned = glm::radians(GetParam().degreesPerSecond * 0.5f);
  // The camera starts 10 m behind the player, and that offset is turned about the up axis at a
  // constant height. After 15 degrees it stands near x = 1 - 2.59 = -1.59 and z = 1 - 9.66 =
  // -8.66.
  const Vector3 expected(1 - 10 * std::sin(turned), 4, 1 - 10 * std::cos(turned));
  EXPECT_NEAR(glm::length(camera->transform().position() - expected), 0, 1e-3f);
  EXPECT_NEAR(YawOf(camera->transform()), GetParam().degreesPerSecond * 0.5f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Levels, OrbitCamera,
                         ::testing::Values(OrbitCase{"LevelFiveIsSlow", 5, 30},
                                           OrbitCase{"OtherLevelsAreFast", 3, 65}),
                         CaseName());

TEST_F(LevelFixture, TheWinCameraIsPointedAtTheLevelsVehicle) {
  Load();
  auto* orbit = level->movecamer->AddComponent<camerroate>();
  // Without a vehicle, the comparison at the end could pass with both sides null.
  ASSERT_TRUE(level->vehicleObj);
  level->done();
  EXPECT_TRUE(level->movecamer->activeSelf());
  EXPECT_EQ(orbit->Player, level->vehicleObj);
}

using WinCameraTest = VehicleWorld;

TEST_F(WinCameraTest, TheOrbitStaysInsideTheWallsAroundTheWinner) {
  // A walled square whose inner faces stand 5.75 m from the winner, nearer than the orbit.
  constexpr float kInside = 5.75f;
  // Centred 6 m out and 0.5 m thick, so the inner face is at 6 - 0.25 = 5.75.
  Wall("North", {0, 1, 6}, {12.5f, 2, 0.5f});
  Wall("South", {0, 1, -6}, {12.5f, 2, 0.5f});
  Wall("East", {6, 1, 0}, {0.5f, 2, 12.5f});
  Wall("West", {-6, 1, 0}, {0.5f, 2, 12.5f});
  GameObject* winner = GameObject::Create("Winner");
  winner->transform().SetPosition({0, 0.5f, 0});
  GameObject* camera = GameObject::Create("Orbit");
  // Starts 10 m out, beyond the wall, so the very first frame already has to bring the camera
  // inside.
  camera->transform().SetPosition({0, 4, -10});
  camera->AddComponent<camerroate>()->FollowWinner(winner);
  float farthestEast = 0;
  for (int frame = 0; frame < 360; ++frame) {
    engine.Frame(kFrame);
    const Vector3 at = camera->transform().position();
    // In a square room the larger of the two offsets tells how near the closest wall is.
    ASSERT_LT(std::max(std::abs(at.x), std::abs(at.z)), kInside) << "frame " << frame;
    ASSERT_NEAR(at.y, 4, 1e-3f);
    farthestEast = std::max(farthestEast, at.x);
  }
  // A camera pulled in to the middle would pass the checks in the loop, so it must also be seen
  // well out to the east.
  EXPECT_GT(farthestEast, 4) << "it still goes all the way round, close to the walls";
}

struct SpinCase {
  const char* name;
  float frame;
};

class Spinner : public ::testing::TestWithParam<SpinCase> {};

TEST_P(Spinner, StepsByTheCurveTimesSpeedEachFrameWhateverItsLength) {
  Engine engine;
  GameObject* object = GameObject::Create("Spinner");
  // Pitch and roll are given on purpose: the rotator is expected to drop both and keep only the
  // yaw of 10.
  object->transform().SetRotation(EulerDegrees({20, 10, 30}));
  auto* rotator = object->AddComponent<Rotator>();
  rotator->curve = AnimationCurve({{0, 1}, {1, 3}}, CurveInterpolation::Linear);
  rotator->speed = 2;
  engine.Frame(GetParam().frame);
  EXPECT_FLOAT_EQ(rotator->time, GetParam().frame);
  // The clock moves on before the curve is read, and the curve is 1 + 2t. With a frame of 0.1 s
  // the step is 2 x 1.2 = 2.4 degrees, not scaled by the frame's length.
  const float firstStep = 2 * (1 + 2 * GetParam().frame);
  const Quaternion upright = EulerDegrees({0, 10 + firstStep, 0});
  // A quaternion and its negative are the same rotation, hence the absolute value of the dot
  // product.
  EXPECT_NEAR(std::fabs(glm::dot(object->transform().rotation(), upright)), 1, 1e-6f);
  engine.Frame(GetParam().frame);
  // The second step reads the curve at twice the frame time: for 0.1 s, 2 x 1.4 = 2.8, giving a
  // yaw of 10 + 2.4 + 2.8 = 15.2.
  EXPECT_NEAR(YawOf(object->transform()), 10 + firstStep + 2 * (1 + 4 * GetParam().frame), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Frames, Spinner,
                         ::testing::Values(SpinCase{"Sixtieth", 1.0f / 60},
                                           SpinCase{"Tenth", 0.1f}),
                         CaseName());

struct FlickerCase {
  const char* name;
  bool loop;
  bool disable;
  bool lit;
  bool atDefault;
};

class LightCurve : public ::testing::TestWithParam<FlickerCase> {};

TEST_P(LightCurve, PlaysOnceThenLoopsGoesOutOrHolds) {
  const FlickerCase& row = GetParam();
  Engine engine;
  GameObject* lamp = GameObject::Create("Lamp");
  auto* light = lamp->AddComponent<Light>();
  auto* flicker = lamp->AddComponent<LightAnimation>();
  flicker->lightIntenseCurve = AnimationCurve({{0, 2}, {0.5f, 4}}, CurveInterpolation::Linear);
  flicker->m_DefaultIntensity = 1.5f;
  flicker->m_LoopAnimation = row.loop;
  flicker->disableOnAnimEnd = row.disable;
  constexpr float kFrame = 1.0f / 60;
  engine.Frame(kFrame);
  // The first frame plays the curve at time 0, so here the clock moves on after the reading.
  EXPECT_FLOAT_EQ(light->intensity, 2);
  while (flicker->lightIntenseAnimTime <= 0.5f) engine.Frame(kFrame);
  // The frame that carried the clock past 0.5 still played a point less than one frame before the
  // end, at least about 2 + 4 x 0.483 = 3.93.
  const float lastPlayed = light->intensity;
  EXPECT_GT(lastPlayed, 3.9f);
  // The end is acted on one frame later, when the clock is found beyond the curve.
  engine.Frame(kFrame);
  EXPECT_EQ(light->enabled(), row.lit);
  EXPECT_FLOAT_EQ(light->intensity, row.atDefault ? 1.5f : lastPlayed);
  // Only looping puts the clock back to zero.
  EXPECT_EQ(flicker->lightIntenseAnimTime == 0, row.loop);
}

INSTANTIATE_TEST_SUITE_P(Flags, LightCurve,
                         ::testing::Values(FlickerCase{"Loop", true, false, true, true},
                                           FlickerCase{"LoopWinsOverDisable", true, true, true,
                                                       true},
                                           FlickerCase{"Disable", false, true, false, false},
                                           FlickerCase{"BothClearHold", false, false, true, false}),
                         CaseName());

TEST(LightCurveWithoutALight, SaysSoOnceAndDoesNothing) {
  Engine engine;
  // The log is shared, so it has to be empty for the count of one line to mean anything.
  Log::Clear();
  auto* flicker = GameObject::Create("Lamp")->AddComponent<LightAnimation>();
  flicker->lightIntenseCurve = AnimationCurve({{0, 2}});
  engine.Frame(0.1f);
  // A second frame shows that the message is not repeated.
  engine.Frame(0.1f);
  EXPECT_EQ(flicker->lightIntenseAnimTime, 0);
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].text, "LightAnimation on Lamp has no Light");
}

}  // namespace
}  // namespace ringroad
