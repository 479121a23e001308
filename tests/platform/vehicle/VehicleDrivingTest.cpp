/*
 * Drives real vehicles through the physics and checks how they behave: acceleration, cornering,
 * jumps, crashes, reversing, nitro, engine sound and righting. A test places vehicles in the world
 * of the fixture, usually lets them settle on their wheels, sets their input and runs the
 * simulation for some seconds. The input stays as set until the test changes it. Limits come from
 * each vehicle's tuning where it has a matching value, so the data can change without the tests.
 * Where the worst moment counts and not the end state, frames are stepped one at a time and
 * watched.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "VehicleWorld.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshShapes.h"

namespace ringroad {
namespace {

using VehicleDrivingTest = VehicleWorld;

float HeadingDegrees(const VehicleController& vehicle) {
  // Gives 0 when facing along +z and 90 along +x. The result jumps between 180 and -180 for a
  // vehicle facing -z, so headings should be compared only well away from there, as the tests
  // below do.
  const Vector3 forward = vehicle.transform().forward();
  return glm::degrees(std::atan2(forward.x, forward.z));
}

// The parts that met in each crash this vehicle felt: its own, then the other's.
class CrashLog : public Component {
  RINGROAD_CLASS(CrashLog)

 public:
  std::vector<std::pair<std::string, std::string>> parts;

  void OnCollisionEnter(const Collision& collision) override {
    // Something without a rigidbody, such as fixed ground, is not a crash with a vehicle and is
    // not logged. The check for contacts has to come before front(), which must not be called on
    // an empty list.
    if (collision.contacts.empty() || !collision.rigidbody) return;
    const ContactPoint& first = collision.contacts.front();
    parts.emplace_back(first.thisCollider->gameObject().name(),
                       first.otherCollider->gameObject().name());
  }
};

float Spin(const VehicleController& vehicle) {
  // The turning rate in radians per second about all axes together, so rolling and pitching count
  // as well as yaw.
  return glm::length(vehicle.GetComponent<Rigidbody>()->angularVelocity());
}

TEST_F(VehicleDrivingTest, ALightCarReaches100WithinTheTimeItsDataPromises) {
  VehicleController* car = Vehicle("Sparrow", {0, 0, 0});
  Run(1);
  ASSERT_EQ(car->WheelsOnGround(), 4) << "settled on its wheels";
  car->input.throttle = 1;
  const float took = RunUntil(20, [&] { return car->currentSpeed >= 100; });
  // RunUntil gives the seconds it took; a result that is not above 0 means that the time ran out
  // first.
  ASSERT_GT(took, 0) << "never reached 100 km/h";
  const float promise = car->tuning().secondsTo100;
  // A promise of 10 seconds allows anything above 6 and up to 10.3.
  EXPECT_LE(took, promise + 0.3f);
  EXPECT_GT(took, promise * 0.6f) << "far quicker than its data is not the car it describes";
}

TEST_F(VehicleDrivingTest, AtTopSpeedACarRunsStraightAndSettlesAfterASteeringFlick) {
  // The start lies far back so that there is room for the long run at top speed.
  VehicleController* car = Vehicle("Sparrow", {0, 0, -900});
  Run(1);
  car->input.throttle = 1;
  Run(15);
  EXPECT_GT(car->currentSpeed, 150);
  EXPECT_LE(car->currentSpeed, car->tuning().topSpeed + 1);
  // Taken at speed with no steering, so any change over the next three seconds is drift.
  const float heading = HeadingDegrees(*car);
  Run(3);
  EXPECT_NEAR(HeadingDegrees(*car), heading, 0.1f) << "no yaw drift";

  car->input.steer = 0.4f;
  Run(0.3f);
  car->input.steer = 0;
  float worstTilt = 0;
  for (int i = 0; i < 4 * 60; ++i) {
    engine.Frame(kFrame);
    worstTilt = std::max(worstTilt, TiltDegrees(*car));
  }
  EXPECT_LT(worstTilt, 5.0f);
  EXPECT_LT(Spin(*car), 0.01f) << "the flick died away";
  EXPECT_EQ(car->WheelsOnGround(), 4);
  EXPECT_GT(car->currentSpeed, 140);
}

TEST_F(VehicleDrivingTest, EveryGarageVehicleTakesAFullLockTurnOnItsWheels) {
  for (const VehicleDefinition& each : ContentVehicles().vehicles) {
    const std::string& name = each.name;
    VehicleController* car = Vehicle(name, {0, 0, -900});
    Run(1);
    car->input.throttle = 1;
    ASSERT_GT(RunUntil(20, [&] { return car->currentSpeed >= 80; }), 0) << name;
    car->input.steer = 1;
    float worstTilt = 0;
    for (int i = 0; i < 3 * 60; ++i) {
      engine.Frame(kFrame);
      worstTilt = std::max(worstTilt, TiltDegrees(*car));
    }
    // A two-wheeler leans into the turn; a car stays nearly flat.
    EXPECT_LT(worstTilt, car->tuning().twoWheeled ? 30.0f : 8.0f) << name;
    // Compared with the vehicle's own wheel count, because the garage also holds two-wheelers.
    EXPECT_EQ(car->WheelsOnGround(), car->WheelCount()) << name;
    // Without this, a vehicle that ignored the steering would pass the tilt check with ease.
    EXPECT_GT(Spin(*car), 0.3f) << name << " really turned";
    Object::Destroy(&car->gameObject());
    // Gives the removal time to go through before the next vehicle is placed on the same spot.
    Run(0.1f);
  }
}

TEST_F(VehicleDrivingTest, ARampJumpLandsOnTheWheels) {
  const std::shared_ptr<Mesh> wedge = RampMesh({6, 2.5f, 10});
  GameObject* ramp = GameObject::Create("Ramp");
  // Half the wedge's height of 2.5, which puts its base on the ground.
  ramp->transform().SetLocalPosition({0, 1.25f, 0});
  auto* shape = ramp->AddComponent<MeshCollider>();
  for (const MeshVertex& vertex : wedge->vertices()) shape->vertices.push_back(vertex.position);
  for (std::uint32_t index : wedge->indices()) shape->triangles.push_back(static_cast<int>(index));

  for (const VehicleDefinition& each : ContentVehicles().vehicles) {
    // Two-wheelers are left out, so four wheels can be expected after the landing.
    if (each.tuning.twoWheeled) continue;
    const std::string& name = each.name;
    VehicleController* car = Vehicle(name, {0, 0, -70});
    Run(0.5f);
    car->input.throttle = 1;
    const float launched = RunUntil(
        10, [&] { return car->transform().position().z > 0 && car->WheelsOnGround() == 0; });
    ASSERT_GT(launched, 0) << name << " took off";
    // The throttle is released in the air, so the landing is judged without the engine pushing.
    car->input.throttle = 0;
    const float takeOff = car->transform().position().z;
    ASSERT_GT(RunUntil(5, [&] { return car->WheelsOnGround() > 0; }), 0) << name;
    EXPECT_GT(car->transform().position().z - takeOff, 10) << name << " jumped far";
    // Measured from the first touch of a wheel, so the car's angle in flight is not held against
    // it.
    float worstTilt = 0;
    for (int i = 0; i < 2 * 60; ++i) {
      engine.Frame(kFrame);
      worstTilt = std::max(worstTilt, TiltDegrees(*car));
    }
    EXPECT_LT(worstTilt, 10.0f) << name;
    EXPECT_EQ(car->WheelsOnGround(), 4) << name;
    Object::Destroy(&car->gameObject());
    Run(0.1f);
  }
}

TEST_F(VehicleDrivingTest, AHeadOnCrashMeetsBothBumpersAndPushesBackWithoutBlowingUp) {
  VehicleController* light = Vehicle("Sparrow", {0, 0, -60});
  // The small sideways offset keeps the crash from being perfectly symmetrical, while the bumpers
  // still meet.
  VehicleController* heavy = Vehicle("Brute", {0.4f, 0, 60}, 180);
  auto* crashes = light->gameObject().AddComponent<CrashLog>();
  Run(0.5f);
  light->input.throttle = heavy->input.throttle = 1;
  ASSERT_GT(RunUntil(10,
                     [&] {
                       return glm::length(light->transform().position() -
                                          heavy->transform().position()) < 6;
                     }),
            0);
  // Taken just before the cars meet. It serves below as a ceiling: neither car may leave the crash
  // faster than the two were closing in, which would mean that speed came from nowhere.
  const float closing = light->currentSpeed + heavy->currentSpeed;
  EXPECT_GT(closing, 150);
  light->input.throttle = heavy->input.throttle = 0;
  for (int i = 0; i < 3 * 60; ++i) {
    engine.Frame(kFrame);
    for (VehicleController* car : {light, heavy}) {
      const Vector3 p = car->transform().position();
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
      // Allows a spin of up to 6 radians per second, plus a little for rounding.
      ASSERT_LE(Spin(*car), 6.01f);
      ASSERT_LT(car->currentSpeed, closing);
    }
  }
  ASSERT_FALSE(crashes->parts.empty());
  EXPECT_EQ(crashes->parts.front(), std::make_pair(std::string("Front"), std::string("Front")));
  EXPECT_LT(light->forwardSpeed(), 0) << "the lighter car is thrown back";
  EXPECT_LT(light->transform().position().y, 5) << "nobody flies off";
  EXPECT_LT(heavy->transform().position().y, 5);
}

TEST_F(VehicleDrivingTest, BrakingAtAStandstillReversesUpToTheReverseSpeed) {
  VehicleController* car = Vehicle("Sparrow", {0, 0, 0});
  Run(1);
  car->input.brake = 1;
  Run(6);
  // The brake doubles as reverse once the car stands still, and going backwards makes forwardSpeed
  // negative.
  EXPECT_NEAR(car->forwardSpeed(), -car->tuning().reverseSpeed, 3);
  car->input.brake = 0;
  car->input.throttle = 1;
  Run(0.5f);
  // With a reverse speed of 40, half a second of throttle must bring the car above -30.
  EXPECT_GT(car->forwardSpeed(), -car->tuning().reverseSpeed + 10) << "the throttle brakes first";
}

TEST_F(VehicleDrivingTest, WithoutControlTheInputIsIgnored) {
  VehicleController* car = Vehicle("Sparrow", {0, 0, 0});
  car->canControl = false;
  car->input.throttle = 1;
  car->input.nitro = true;
  Run(2);
  EXPECT_LT(car->currentSpeed, 1);
  // The tank stays exactly full, so the nitro input is ignored as well as the throttle.
  EXPECT_EQ(car->nitro, 100);
}

TEST_F(VehicleDrivingTest, NitroBurnsAndRefillsAndThePlayersBarShowsIt) {
  VehicleController* boosted = Vehicle("Sparrow", {-10, 0, 0});
  VehicleController* plain = Vehicle("Sparrow", {10, 0, 0});
  auto* bar = GameObject::Create("NitroBar")->AddComponent<Image>();
  boosted->nitroBar = bar;
  boosted->isPlayerCar = true;
  Run(1);
  boosted->input.throttle = plain->input.throttle = 1;
  boosted->input.nitro = true;
  Run(2);
  const float drain = boosted->tuning().nitroDrainRate;
  // The tolerance is a tenth of a second's burning. At a drain of 25 per second, two seconds leave
  // 50, give or take 2.5.
  EXPECT_NEAR(boosted->nitro, 100 - 2 * drain, drain * 0.1f);
  EXPECT_TRUE(boosted->nitroActive());
  EXPECT_GT(boosted->currentSpeed, plain->currentSpeed + 10);
  EXPECT_NEAR(bar->fillAmount(), boosted->nitro / 100, 0.01f);
  Run(3);
  EXPECT_EQ(boosted->nitro, 0) << "spent";
  // The nitro input is still held here, so it is the empty tank that ends the boost.
  EXPECT_FALSE(boosted->nitroActive());

  boosted->input.nitro = false;
  Run(5);
  EXPECT_NEAR(boosted->nitro, 5 * boosted->tuning().nitroRefillRate, 1);
  EXPECT_NEAR(bar->fillAmount(), boosted->nitro / 100, 0.01f);
  boosted->isPlayerCar = false;
  Run(1);
  // The tank went on filling for one second while the bar stood still, so the bar must show the
  // level from a second earlier.
  EXPECT_NEAR(bar->fillAmount(), (boosted->nitro - boosted->tuning().nitroRefillRate) / 100, 0.01f)
      << "only the player's car drives the bar";
}

TEST_F(VehicleDrivingTest, TheEngineSoundFollowsTheRevsAndFallsSilentWhenTold) {
  VehicleController* car = Vehicle("Sparrow", {0, 0, 0});
  AudioSource* sound = car->engineSound.Get();
  ASSERT_TRUE(sound && sound->clip && sound->loop);
  Run(1);
  EXPECT_NEAR(sound->pitch, car->minEngineSoundPitch, 0.01f) << "idle";
  EXPECT_NEAR(sound->volume(), car->minEngineSoundVolume, 0.01f);
  car->input.throttle = 1;
  float highest = 0;
  for (int i = 0; i < 10 * 60; ++i) {
    engine.Frame(kFrame);
    highest = std::max(highest, sound->pitch);
    // The pitch is checked on every frame, with a hair's breadth for rounding, so a brief
    // overshoot is caught too.
    ASSERT_GE(sound->pitch, car->minEngineSoundPitch - 1e-4f);
    ASSERT_LE(sound->pitch, car->maxEngineSoundPitch + 1e-4f);
  }
  EXPECT_GT(highest, car->maxEngineSoundPitch - 0.1f);
  EXPECT_GT(sound->volume(), car->minEngineSoundVolume);

  // Closing the ranges to 0 silences the engine through its normal calculation, while the source
  // may go on playing. Switching the sound off below has to stop the source itself.
  car->minEngineSoundPitch = car->maxEngineSoundPitch = 0;
  car->minEngineSoundVolume = car->maxEngineSoundVolume = 0;
  Run(0.1f);
  EXPECT_EQ(sound->volume(), 0);
  car->SetEngineSoundEnabled(false);
  EXPECT_FALSE(sound->isPlaying());
}

TEST_F(VehicleDrivingTest, AResetPutsAnOverturnedCarBackOnItsWheels) {
  VehicleController* car = Vehicle("Brute", {0, 1, 0});
  car->transform().SetLocalRotation(EulerDegrees({0, 30, 180}));
  Run(2);
  ASSERT_TRUE(car->IsUpsideDown());
  car->ResetUpright();
  Run(2);
  EXPECT_LT(TiltDegrees(*car), 2.0f);
  EXPECT_EQ(car->WheelsOnGround(), 4);
  // Only the roll is undone. The 30 degrees of yaw given at the start must survive the reset.
  EXPECT_NEAR(HeadingDegrees(*car), 30, 1) << "it keeps facing the way it faced";
}

// A short run of two cars and a crash, returning where everything ended up.
std::vector<Vector3> CrashRun() {
  // VehicleWorld is a test fixture and cannot be created until TestBody is defined, so an empty
  // one is supplied. The world is local, so each call starts afresh and tears everything down
  // before it returns.
  struct World : VehicleWorld {
    void TestBody() override {}
  } world;
  VehicleController* a = world.Vehicle("Sparrow", {0, 0, -30});
  VehicleController* b = world.Vehicle("Bigfoot", {1, 0, 30}, 180);
  // The inputs are filled in by position, so reordering the fields of the input struct would
  // quietly change this run.
  a->input = {1, 0, 0.2f, true, false};
  b->input = {1, 0, -0.1f, false, false};
  world.Run(6);
  return {a->transform().position(), b->transform().position(), a->transform().forward(),
          b->transform().forward()};
}

TEST(VehicleDeterminism, TheSameInputsDriveTheSameWay) {
  // Compared without any tolerance: even a difference in the last digit of a position means that
  // something besides the input steered the run.
  EXPECT_EQ(CrashRun(), CrashRun());
}

}  // namespace
}  // namespace ringroad
