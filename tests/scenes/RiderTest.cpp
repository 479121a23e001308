/*
 * Checks that a two-wheeler's rider keeps hold of the bike while it drives, and that rider content
 * lacking a part the bikes need is refused. The driving test generates a bike, sets its throttle
 * and steering, then steps the engine and compares each hand and foot with its target after every
 * frame. The content test instead edits a temporary copy of the rider's file and constructs
 * GameContent on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "GeneratedVehicle.h"
#include "course/Biker.h"
#include "platform/content/ContentError.h"
#include "platform/vehicle/VehicleController.h"
#include "support/CaseName.h"
#include "support/FileBytes.h"
#include "support/SourceContent.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

constexpr float kOnTarget = 0.01f;  // metres

// The rider's hand or foot stands on its target and is turned as it is.
void ExpectOn(const Ref<GameObject>& limb, const Ref<GameObject>& target, int frame) {
  const Transform& placed = limb->transform();
  const Transform& wanted = target->transform();
  EXPECT_LT(glm::distance(placed.position(), wanted.position()), kOnTarget)
      << limb->name() << " at frame " << frame;
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot product
  // is the cosine of half the angle between the two, so 1 - 1e-5 allows a difference of about half
  // a degree.
  EXPECT_GT(std::abs(glm::dot(placed.rotation(), wanted.rotation())), 1 - 1e-5f)
      << limb->name() << " at frame " << frame;
}

struct TwoWheeler {
  const char* name;
};

// GeneratedVehicle is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RiddenTwoWheeler : public GeneratedVehicle,
                         public ::testing::WithParamInterface<TwoWheeler> {};

TEST_P(RiddenTwoWheeler, KeepsTheRidersHandsOnTheGripsAndFeetOnThePegsWhileItDrives) {
  GameObject* bike = Generate(GetParam().name);
  auto* controller = bike->GetComponent<VehicleController>();
  controller->input.throttle = 1;
  controller->input.steer = 0.3f;
  engine.Frame(kFrame);
  Biker* biker = bike->GetComponentInChildren<Biker>();
  ASSERT_NE(biker, nullptr);
  const Animator* rig = biker->animator.Get();
  ASSERT_NE(rig, nullptr);
  for (const Ref<GameObject>& target :
       {biker->leftHandkIK, biker->rightHandkIK, biker->leftFootIK, biker->rightFootIK}) {
    ASSERT_TRUE(target.alive());
    // The targets must belong to this bike's own hierarchy, so that they travel with it.
    EXPECT_EQ(target->transform().root(), &bike->transform());
  }
  // Kept by value, so it stays at the starting point while the target moves on.
  const Vector3 start = biker->leftHandkIK->transform().position();
  for (int frame = 0; frame < 60; ++frame) {
    engine.Frame(kFrame);
    ExpectOn(rig->leftHand, biker->leftHandkIK, frame);
    ExpectOn(rig->rightHand, biker->rightHandkIK, frame);
    ExpectOn(rig->leftFoot, biker->leftFootIK, frame);
    ExpectOn(rig->rightFoot, biker->rightFootIK, frame);
  }
  // Without this, a bike that never moved would pass the loop above.
  EXPECT_GT(glm::distance(biker->leftHandkIK->transform().position(), start), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RiddenTwoWheeler,
                         ::testing::Values(TwoWheeler{"Hornet"}, TwoWheeler{"Jackal"},
                                           TwoWheeler{"Viper"}, TwoWheeler{"Reaper"}),
                         CaseName());

TEST_F(GeneratedVehicle, AFourWheelerHasNoRider) {
  EXPECT_EQ(Generate("Sparrow")->GetComponentInChildren<Biker>(), nullptr);
}

struct MissingPart {
  const char* name;
  const char* part;
};

class RiderContent : public ::testing::TestWithParam<MissingPart> {};

TEST_P(RiderContent, ARiderWithoutAPartTheTwoWheelersCarryIsRefusedNamingTheFileAndThePart) {
  RegisterGameClasses();
  TempDir folder;
  std::filesystem::copy(RINGROAD_SOURCE_CONTENT_DIR, folder.path(),
                        std::filesystem::copy_options::recursive);
  const auto file = folder.path() / "prefabs" / "rider.json";
  std::string text = ReadFile(file);
  // Renamed everywhere, so the paths inside the file still hold and only the part is missing.
  for (std::size_t at = text.find(GetParam().part); at != std::string::npos;
       at = text.find(GetParam().part, at)) {
    text.replace(at, std::string_view(GetParam().part).size(), "Renamed");
  }
  WriteFile(file, text);
  try {
    GameContent content(folder.path());
    FAIL() << "the rider was accepted";
  } catch (const ContentError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("rider.json"), std::string::npos) << message;
    // The edited file no longer holds the name, so the message has to take it from what the check
    // requires, not from the rider's file.
    EXPECT_NE(message.find(GetParam().part), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, RiderContent,
                         ::testing::Values(MissingPart{"Handlebar", "Handlebar"},
                                           MissingPart{"Footpegs", "Footpegs"}),
                         CaseName());

}  // namespace
}  // namespace ringroad
