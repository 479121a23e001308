/*
 * Checks the text that Validate returns for a VehicleTuning: a message naming the field, its rule
 * and its value when a field is wrong, and an empty string when the tuning is sound. The
 * parameterised test starts from the default tuning, lets one table row spoil a single field and
 * compares the whole message. A separate test covers the tunings that must pass. Some expected
 * messages quote default values, so they are tied to DefaultVehicleTuning as well as to Validate.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/vehicle/VehicleTuning.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

struct BrokenTuning {
  const char* name;
  std::function<void(VehicleTuning&)> change;
  // Compared in full, so a new wording, limit or number format in Validate needs its row changed
  // too. Some limits are other fields' defaults: a travel of 0.5 is refused against the default
  // rest length of 0.3.
  std::string problem;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so a failure
// shows the row's name instead of the struct's raw bytes.
void PrintTo(const BrokenTuning& row, std::ostream* out) {
  *out << row.name;
}

class VehicleTuningValidation : public ::testing::TestWithParam<BrokenTuning> {};

TEST_P(VehicleTuningValidation, NamesTheFieldThatIsWrong) {
  VehicleTuning tuning = DefaultVehicleTuning();
  // The change is made on a local copy, so one row's broken field cannot reach the next row.
  GetParam().change(tuning);
  EXPECT_EQ(Validate(tuning), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VehicleTuningValidation,
    ::testing::Values(
        BrokenTuning{"MassZero", [](VehicleTuning& t) { t.mass = 0; },
                     "mass must be above 0 (is 0)"},
        BrokenTuning{"EngineForceNegative", [](VehicleTuning& t) { t.engineForce = -5; },
                     "engineForce must be above 0 (is -5)"},
        BrokenTuning{"TopSpeedNotANumber", [](VehicleTuning& t) { t.topSpeed = NAN; },
                     "topSpeed must be a finite number"},
        BrokenTuning{"ReverseSpeedTooHigh", [](VehicleTuning& t) { t.reverseSpeed = 200; },
                     "reverseSpeed must be from 0 to 165 (is 200)"},
        BrokenTuning{"SteerAngleTooWide", [](VehicleTuning& t) { t.steerAngleAtTopSpeed = 40; },
                     "steerAngleAtTopSpeed must be from 0 to 34 (is 40)"},
        BrokenTuning{"RollInfluenceAboveOne", [](VehicleTuning& t) { t.rollInfluence = 1.5f; },
                     "rollInfluence must be from 0 to 1 (is 1.5)"},
        BrokenTuning{"TravelBeyondRestLength", [](VehicleTuning& t) { t.suspensionTravel = 0.5f; },
                     "suspensionTravel (0.5) must not exceed suspensionRestLength (0.3)"},
        BrokenTuning{"TrackZero", [](VehicleTuning& t) { t.track = 0; },
                     "track must be above 0 (is 0)"},
        BrokenTuning{"EngineVolumeAboveOne",
                     [](VehicleTuning& t) { t.maxEngineSoundVolume = 1.2f; },
                     "maxEngineSoundVolume must be from 0 to 1 (is 1.2)"},
        BrokenTuning{"EnginePitchRangeInverted",
                     [](VehicleTuning& t) { t.minEngineSoundPitch = 3; },
                     "minEngineSoundPitch (3) must not exceed maxEngineSoundPitch (1.9)"},
        BrokenTuning{"SecondsTo100Zero", [](VehicleTuning& t) { t.secondsTo100 = 0; },
                     "secondsTo100 must be above 0 (is 0)"}),
    CaseName());

TEST(VehicleTuningTest, DefaultsAndTwoWheelersWithoutTrackAreSound) {
  EXPECT_EQ(Validate(DefaultVehicleTuning()), "");
  VehicleTuning bike = DefaultVehicleTuning();
  bike.twoWheeled = true;
  // The TrackZero row shows the same value refused for the default tuning; here twoWheeled lifts
  // that rule.
  bike.track = 0;
  EXPECT_EQ(Validate(bike), "");
}

}  // namespace
}  // namespace ringroad
