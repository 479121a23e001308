#include <algorithm>

#include <gtest/gtest.h>

#include "VehicleWorld.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

// One class and one vehicle; `vehicle` is spliced in as the vehicle's fields.
std::string Document(const std::string& vehicle) {
  return R"({
  "classes": { "light": { "mass": 900 } },
  "vehicles": [
    {)" + vehicle +
         R"(}
  ]
})";
}

const std::string kColoursAndBody =
    R"("colours": {"body": [1, 0, 0], "trim": [0, 0, 0]},
       "body": {"length": 4, "width": 1.8, "height": 0.6, "cabinLength": 2, "cabinHeight": 0.5})";

TEST(VehicleCatalogTest, TheGamesVehiclesLoadInThreeHandlingClasses) {
  const VehicleCatalog& catalog = ContentVehicles();
  ASSERT_GE(catalog.vehicles.size(), 3u);
  for (const char* handling : {"light", "monster", "derby"}) {
    EXPECT_TRUE(std::ranges::any_of(catalog.vehicles, [&](const VehicleDefinition& v) {
      return v.handlingClass == handling;
    })) << handling;
  }
  const VehicleDefinition* monster = catalog.Find("Bigfoot");
  const VehicleDefinition* light = catalog.Find("Sparrow");
  ASSERT_TRUE(monster && light);
  EXPECT_GT(monster->tuning.wheelRadius, 2 * light->tuning.wheelRadius);
  EXPECT_GT(monster->tuning.suspensionRestLength, light->tuning.suspensionRestLength);
  EXPECT_LT(monster->tuning.suspensionStiffness, light->tuning.suspensionStiffness);
}

TEST(VehicleCatalogTest, AVehicleTakesItsClassThenItsOwnOverrides) {
  const VehicleCatalogResult result = ParseVehicleCatalog(
      Document(R"("name": "Sparrow", "class": "light", "tuning": {"topSpeed": 170}, )" +
               kColoursAndBody),
      "test.json");
  ASSERT_TRUE(result.ok()) << result.error;
  const VehicleTuning& tuning = result.catalog.vehicles.at(0).tuning;
  EXPECT_EQ(tuning.mass, 900);
  EXPECT_EQ(tuning.topSpeed, 170);
  EXPECT_EQ(tuning.grip, DefaultVehicleTuning().grip);
}

struct BadCatalog {
  const char* name;
  std::string text;
  std::string error;
};

void PrintTo(const BadCatalog& row, std::ostream* out) {
  *out << row.name;
}

class VehicleCatalogErrors : public ::testing::TestWithParam<BadCatalog> {};

TEST_P(VehicleCatalogErrors, SayWhereAndWhat) {
  const VehicleCatalogResult result = ParseVehicleCatalog(GetParam().text, "vehicles.json");
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VehicleCatalogErrors,
    ::testing::Values(
        BadCatalog{"SyntaxError", "{\n  \"classes\": {},\n  \"vehicles\": [,]\n}",
                   "vehicles.json:3:16: syntax error while parsing value - unexpected ','; "
                   "expected '[', '{', or a literal"},
        BadCatalog{"NumberTooLargeForADouble",
                   Document(R"("name": "Sparrow", "class": "light", "tuning": {"mass": 1e400},)" +
                            kColoursAndBody),
                   "vehicles.json: a number is too large to hold"},
        BadCatalog{"MissingClass", Document(R"("name": "Sparrow", )" + kColoursAndBody),
                   "vehicles.json: /vehicles/0: missing field \"class\""},
        BadCatalog{"UnknownClass",
                   Document(R"("name": "Sparrow", "class": "truck", )" + kColoursAndBody),
                   "vehicles.json: /vehicles/0/class: unknown handling class \"truck\" "
                   "(known: light)"},
        BadCatalog{"TuningOfTheWrongType",
                   Document(R"("name": "Sparrow", "class": "light", "tuning": {"mass": "heavy"},)" +
                            kColoursAndBody),
                   "vehicles.json: /vehicles/0/tuning/mass: expected a number, got string"},
        BadCatalog{"UnknownTuningField",
                   Document(R"("name": "Sparrow", "class": "light", "tuning": {"topspeed": 9},)" +
                            kColoursAndBody),
                   "vehicles.json: /vehicles/0/tuning/topspeed: unknown tuning field "
                   "\"topspeed\""},
        BadCatalog{"TuningOutOfRange",
                   Document(R"("name": "Sparrow", "class": "light", "tuning": {"mass": -1},)" +
                            kColoursAndBody),
                   "vehicles.json: /vehicles/0: \"Sparrow\": mass must be above 0 (is -1)"},
        BadCatalog{"ColourOfTwoNumbers", Document(R"("name": "Sparrow", "class": "light",
                    "colours": {"body": [1, 0], "trim": [0, 0, 0]},
                    "body": {"length": 4})"),
                   "vehicles.json: /vehicles/0/colours/body: expected a colour of 3 or 4 "
                   "numbers from 0 to 1"},
        BadCatalog{"BodyMissingAField", Document(R"("name": "Sparrow", "class": "light",
                    "colours": {"body": [1, 0, 0], "trim": [0, 0, 0]},
                    "body": {"length": 4, "width": 1.8, "height": 0.6, "cabinLength": 2})"),
                   "vehicles.json: /vehicles/0/body: missing field \"cabinHeight\""}),
    CaseName());

TEST(VehicleCatalogTest, AMissingFileIsNamed) {
  EXPECT_EQ(LoadVehicleCatalog("no/such/vehicles.json").error,
            "no/such/vehicles.json: cannot be read");
}

}  // namespace
}  // namespace ringroad
