/*
 * Checks vehicle requests given as JSON: the asked number of detachable panels must hang on joints
 * to the car's own body and hold while it stands, and a bad request must throw a ContentError that
 * says what was expected. Both kinds of test go through Generate, which takes either a bare
 * vehicle name or an object with further keys.
 */
#include <gtest/gtest.h>

#include "GeneratedVehicle.h"
#include "course/DetachableObject.h"
#include "platform/content/ContentError.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

TEST_F(GeneratedVehicle, CarriesTheAskedPanelsOnJointsToItsBody) {
  GameObject* car = Generate(nlohmann::json{{"name", "Brute"}, {"detachableParts", 6}});
  const auto parts = car->GetComponentsInChildren<DetachableObject>();
  ASSERT_EQ(parts.size(), 6u);
  for (DetachableObject* part : parts) {
    EXPECT_EQ(part->gameObject().tag(), "Player") << part->gameObject().name();
    auto* joint = part->GetComponent<ConfigurableJoint>();
    ASSERT_NE(joint, nullptr);
    // Tied to this car's own rigid body, not merely to something.
    EXPECT_EQ(joint->connectedBody.Get(), car->GetComponent<Rigidbody>());
  }
  // Gives physics time to act on the joints, so a panel that breaks loose under its own weight
  // would show up.
  for (int frame = 0; frame < 60; ++frame) engine.Frame(kFrame);
  for (DetachableObject* part : car->GetComponentsInChildren<DetachableObject>()) {
    EXPECT_TRUE(part->GetComponent<ConfigurableJoint>()->connected()) << "held while it stands";
  }
  // A request by name alone brings no panels.
  EXPECT_TRUE(Generate("Sparrow")->GetComponentsInChildren<DetachableObject>().empty());
}

struct BadRequest {
  const char* name;
  const char* request;
  const char* said;
};

class VehicleRequest : public GeneratedVehicle, public ::testing::WithParamInterface<BadRequest> {};

TEST_P(VehicleRequest, ABadRequestIsRefusedWithWhatWasExpected) {
  try {
    Generate(nlohmann::json::parse(GetParam().request));
    FAIL() << "accepted";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().said), std::string::npos) << error.what();
  }
}

// 7 and -1 lie just outside the range of 0 to 6 on either side. The last row is a bare JSON
// string, so the short form of a request is checked too.
INSTANTIATE_TEST_SUITE_P(
    Requests, VehicleRequest,
    ::testing::Values(
        BadRequest{"SevenParts", R"({"name": "Brute", "detachableParts": 7})", "0 to 6"},
        BadRequest{"NegativeParts", R"({"name": "Brute", "detachableParts": -1})", "0 to 6"},
        BadRequest{"UnknownKey", R"({"name": "Brute", "wings": 2})", "unknown key wings"},
        BadRequest{"NoName", R"({"detachableParts": 2})", "expected a vehicle's name"},
        BadRequest{"UnknownVehicle", R"("Batmobile")", "one of Sparrow"}),
    CaseName());

}  // namespace
}  // namespace ringroad
