/*
 * Checks the vehicle catalogue from two sides: the game's own data must keep its classes, prices
 * and balance, and the parser must accept sound documents and explain broken ones. The parser
 * tests build small JSON texts from the helpers below, which splice a vehicle's fields into a
 * document with one class, so a case spells out little more than what it is about. Errors from
 * parsing are compared as whole strings, so a change of wording in the parser has to be made in
 * the table too. The last tests go through the file system instead of a text in memory.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "VehicleWorld.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

// One class and one vehicle; `vehicle` is spliced in as the vehicle's fields.
std::string Document(const std::string& vehicle) {
  // The argument goes between the braces of the vehicle object, so it must be a comma-separated
  // list of fields without braces of its own. The one class sets nothing but a mass of 900, which
  // leaves every other tuning value to the vehicle or the defaults.
  return R"({
  "classes": { "light": { "mass": 900 } },
  "vehicles": [
    {)" + vehicle +
         R"(}
  ]
})";
}

// The looks alone, without a body style or livery, which shows that both may be left out.
const std::string kColoursAndBody =
    R"("colours": {"body": [1, 0, 0], "trim": [0, 0, 0]},
       "body": {"length": 4, "width": 1.8, "height": 0.6, "cabinLength": 2, "cabinHeight": 0.5})";
const std::string kPrice = R"("price": 500)";
const std::string kBars = R"("bars": {"race": 0.5, "brake": 0.4, "handling": 0.6})";
// Built from the three strings above, which must stay above it: strings at this level are
// initialised in the order they are written.
const std::string kLooksAndGarage = kColoursAndBody + ", " + kPrice + ", " + kBars;

// A sound vehicle but for its garage fields, each given whole ("price": ...) or left out ("").
std::string GarageDocument(const std::string& price, const std::string& bars) {
  std::string fields = R"("name": "Sparrow", "class": "light", )" + kColoursAndBody;
  for (const std::string& field : {price, bars}) {
    // An empty field is skipped together with its comma. With no price, the body is followed
    // directly by the bars and the text stays valid JSON, so the parser complains about the
    // missing field and not about syntax.
    if (!field.empty()) fields += ", " + field;
  }
  return Document(fields);
}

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
  // Stops the test before a vehicle that was not found is dereferenced below.
  ASSERT_TRUE(monster && light);
  // Compares the two by relation instead of fixed values, so the data can be retuned as long as
  // the monster keeps much larger wheels and longer, softer springs.
  EXPECT_GT(monster->tuning.wheelRadius, 2 * light->tuning.wheelRadius);
  EXPECT_GT(monster->tuning.suspensionRestLength, light->tuning.suspensionRestLength);
  EXPECT_LT(monster->tuning.suspensionStiffness, light->tuning.suspensionStiffness);
}

TEST(VehicleCatalogTest, TheGarageHoldsTwentyNineVehiclesByClassAndRisingPrice) {
  const std::vector<VehicleDefinition>& vehicles = ContentVehicles().vehicles;
  ASSERT_EQ(vehicles.size(), 29u);
  EXPECT_EQ(vehicles.front().price, 0);
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    // Indices 0 to 4 are light, 5 to 9 monster and 10 to 28 derby: 5 + 5 + 19 = 29.
    // GarageClassTest below uses the same ranges, so a vehicle added to the garage moves both.
    const char* handling = i <= 4 ? "light" : i <= 9 ? "monster" : "derby";
    EXPECT_EQ(vehicles[i].handlingClass, handling) << vehicles[i].name;
    // The price must rise strictly, also across the border between two classes, so no two vehicles
    // cost the same. The first index is left out because it has no vehicle before it.
    if (i > 0) EXPECT_GT(vehicles[i].price, vehicles[i - 1].price) << vehicles[i].name;
  }
}

// What a buyer pays for, as shares of the cheapest vehicle of the class: top speed, pull (engine
// force per kilogram), grip and steering lock.
float Performance(const VehicleTuning& tuning, const VehicleTuning& cheapest) {
  // Each of the four shares is 1 for the cheapest vehicle itself, so that one scores 4. A vehicle
  // with 10% more top speed and the rest equal scores 4.1. The cheapest vehicle's values are
  // divisors and must not be 0.
  return tuning.topSpeed / cheapest.topSpeed +
         (tuning.engineForce / tuning.mass) / (cheapest.engineForce / cheapest.mass) +
         tuning.grip / cheapest.grip + tuning.maxSteerAngle / cheapest.maxSteerAngle;
}

// One class's stretch of the garage. `last` is included in the range, and `bundled` counts from
// the start of the garage, not of the class.
struct GarageClass {
  const char* name;
  std::size_t first, last;           // garage indices
  std::vector<std::size_t> bundled;  // sold in the store's bundles
};

// GoogleTest finds this function by its name and the type of its argument, and uses it to show the
// parameter in its output. Without it the struct would be printed as raw bytes.
void PrintTo(const GarageClass& row, std::ostream* out) {
  *out << row.name;
}

class GarageClassTest : public ::testing::TestWithParam<GarageClass> {};

// Fits a least-squares line of performance against price through one class, then asks that the
// bundled vehicles lie above it. scores[k] belongs to the vehicle at garage index first + k, hence
// the subtraction of row.first wherever a score is looked up.
TEST_P(GarageClassTest, PricesRiseWithPerformanceAndABundlesVehicleBeatsItsPrice) {
  const std::vector<VehicleDefinition>& vehicles = ContentVehicles().vehicles;
  const GarageClass& row = GetParam();
  ASSERT_LT(row.last, vehicles.size());
  const VehicleTuning& cheapest = vehicles[row.first].tuning;
  std::vector<float> scores;
  for (std::size_t i = row.first; i <= row.last; ++i) {
    scores.push_back(Performance(vehicles[i].tuning, cheapest));
    // Compares with the score pushed just before. From the second vehicle on there are at least
    // two scores, so the index size - 2 is valid.
    if (i > row.first) EXPECT_GT(scores.back(), scores[scores.size() - 2]) << vehicles[i].name;
  }
  // The class's straight line of performance against price; a good buy lies above it.
  double meanPrice = 0, meanScore = 0;
  for (std::size_t i = row.first; i <= row.last; ++i) {
    meanPrice += vehicles[i].price, meanScore += scores[i - row.first];
  }
  const double count = static_cast<double>(scores.size());
  meanPrice /= count, meanScore /= count;
  double covariance = 0, variance = 0;
  for (std::size_t i = row.first; i <= row.last; ++i) {
    const double price = vehicles[i].price - meanPrice;
    // Both sums are left undivided by the count, since the count would cancel out in covariance /
    // variance.
    covariance += price * (scores[i - row.first] - meanScore);
    variance += price * price;
  }
  for (const std::size_t i : row.bundled) {
    // The fitted line passes through the two means and its slope is covariance / variance. With a
    // mean price of 1000, a mean score of 5 and a slope of 0.001, a vehicle at 1400 has to score
    // above 5.4. The slope needs a variance above 0, so a class must hold at least two different
    // prices.
    const double trend = meanScore + covariance / variance * (vehicles[i].price - meanPrice);
    EXPECT_GT(scores[i - row.first], trend) << vehicles[i].name << " is no better than its price";
  }
}

// The light class lists no bundled vehicles, so only its rising scores are checked. Index 5 is the
// cheapest monster, whose score is 4 by definition, so for it the line itself has to pass below 4.
INSTANTIATE_TEST_SUITE_P(Garage, GarageClassTest,
                         ::testing::Values(GarageClass{"Light", 0, 4, {}},
                                           GarageClass{"Monster", 5, 9, {5}},
                                           GarageClass{"Derby", 10, 28, {14, 21}}),
                         CaseName());

TEST(VehicleCatalogTest, AVehicleTakesItsPriceAndBars) {
  // The bars 1 and 0 are the two ends of the accepted range; the values just beyond are refused in
  // the error table.
  const VehicleCatalogResult result = ParseVehicleCatalog(
      GarageDocument(R"("price": 1500)", R"("bars": {"race": 0.25, "brake": 1, "handling": 0})"),
      "test.json");
  ASSERT_TRUE(result.ok()) << result.error;
  const VehicleDefinition& vehicle = result.catalog.vehicles.at(0);
  EXPECT_EQ(vehicle.price, 1500);
  // 0.25 has an exact binary form, so it can be compared without a tolerance.
  EXPECT_EQ(vehicle.bars.race, 0.25f);
  EXPECT_EQ(vehicle.bars.brake, 1);
  EXPECT_EQ(vehicle.bars.handling, 0);
}

// Each expectation stands for one layer: the mass comes from the class, the top speed from the
// vehicle's own tuning, and the grip from the defaults, because neither of the others sets it.
TEST(VehicleCatalogTest, AVehicleTakesItsClassThenItsOwnOverrides) {
  const VehicleCatalogResult result = ParseVehicleCatalog(
      Document(R"("name": "Sparrow", "class": "light", "tuning": {"topSpeed": 170}, )" +
               kLooksAndGarage),
      "test.json");
  ASSERT_TRUE(result.ok()) << result.error;
  const VehicleTuning& tuning = result.catalog.vehicles.at(0).tuning;
  EXPECT_EQ(tuning.mass, 900);
  EXPECT_EQ(tuning.topSpeed, 170);
  EXPECT_EQ(tuning.grip, DefaultVehicleTuning().grip);
}

// One broken document and the complete message it must give.
struct BadCatalog {
  const char* name;
  std::string text;
  // The message starts with the file name, then the path of the trouble inside the document, then
  // what is wrong. A missing field is reported at the object that lacks it, as in /vehicles/0, and
  // a value of the wrong type at the field itself, as in /vehicles/0/tuning/mass.
  std::string error;
};

// Prints the name alone, which keeps the whole JSON text out of the test output.
void PrintTo(const BadCatalog& row, std::ostream* out) {
  *out << row.name;
}

class VehicleCatalogErrors : public ::testing::TestWithParam<BadCatalog> {};

TEST_P(VehicleCatalogErrors, SayWhereAndWhat) {
  // The text is parsed from memory. The file name is passed along only to appear at the front of
  // the messages.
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
                            kLooksAndGarage),
                   "vehicles.json: a number is too large to hold"},
        BadCatalog{"MissingClass", Document(R"("name": "Sparrow", )" + kLooksAndGarage),
                   "vehicles.json: /vehicles/0: missing field \"class\""},
        BadCatalog{"UnknownClass",
                   Document(R"("name": "Sparrow", "class": "truck", )" + kLooksAndGarage),
                   "vehicles.json: /vehicles/0/class: unknown handling class \"truck\" "
                   "(known: light)"},
        BadCatalog{"TuningOfTheWrongType",
                   Document(R"("name": "Sparrow", "class": "light", "tuning": {"mass": "heavy"},)" +
                            kLooksAndGarage),
                   "vehicles.json: /vehicles/0/tuning/mass: expected a number, got string"},
        BadCatalog{"UnknownTuningField",
                   Document(R"("name": "Sparrow", "class": "light", "tuning": {"topspeed": 9},)" +
                            kLooksAndGarage),
                   "vehicles.json: /vehicles/0/tuning/topspeed: unknown tuning field "
                   "\"topspeed\""},
        BadCatalog{"TuningOutOfRange",
                   Document(R"("name": "Sparrow", "class": "light", "tuning": {"mass": -1},)" +
                            kLooksAndGarage),
                   "vehicles.json: /vehicles/0: \"Sparrow\": mass must be above 0 (is -1)"},
        BadCatalog{"ColourOfTwoNumbers", Document(R"("name": "Sparrow", "class": "light",
                    "colours": {"body": [1, 0], "trim": [0, 0, 0]},
                    "body": {"length": 4})"),
                   "vehicles.json: /vehicles/0/colours/body: expected a colour of 3 or 4 "
                   "numbers from 0 to 1"},
        BadCatalog{"BodyMissingAField", Document(R"("name": "Sparrow", "class": "light",
                    "colours": {"body": [1, 0, 0], "trim": [0, 0, 0]},
                    "body": {"length": 4, "width": 1.8, "height": 0.6, "cabinLength": 2})"),
                   "vehicles.json: /vehicles/0/body: missing field \"cabinHeight\""},
        BadCatalog{"UnknownBodyStyle", Document(R"("name": "Sparrow", "class": "light",
                    "colours": {"body": [1, 0, 0], "trim": [0, 0, 0]},
                    "body": {"length": 4, "width": 1.8, "height": 0.6, "cabinLength": 2,
                             "cabinHeight": 0.5, "style": "coupe"})"),
                   "vehicles.json: /vehicles/0/body/style: expected one of hatchback, sedan, "
                   "muscle, pickup, jeep, van, bus, monster, derby, bike, got \"coupe\""},
        BadCatalog{"RacingNumberAbove99", Document(R"("name": "Sparrow", "class": "light",
                    "colours": {"body": [1, 0, 0], "trim": [0, 0, 0]},
                    "body": {"length": 4, "width": 1.8, "height": 0.6, "cabinLength": 2,
                             "cabinHeight": 0.5}, "livery": {"number": 120})"),
                   "vehicles.json: /vehicles/0/livery/number: expected a whole number from 0 "
                   "to 99, got 120"},
        BadCatalog{"BodyBeyondAnyRoad", Document(R"("name": "Sparrow", "class": "light",
                    "colours": {"body": [1, 0, 0], "trim": [0, 0, 0]},
                    "body": {"length": 1e30, "width": 1.8, "height": 0.6, "cabinLength": 2,
                             "cabinHeight": 0.5})"),
                   "vehicles.json: /vehicles/0/body/length: expected a size of at most 50 m"},
        BadCatalog{"MissingPrice", GarageDocument("", kBars),
                   "vehicles.json: /vehicles/0: missing field \"price\""},
        BadCatalog{"PriceWithAFraction", GarageDocument(R"("price": 499.5)", kBars),
                   "vehicles.json: /vehicles/0/price: expected a whole number of coins from 0 "
                   "to 10000000, got 499.5"},
        BadCatalog{"NegativePrice", GarageDocument(R"("price": -1)", kBars),
                   "vehicles.json: /vehicles/0/price: expected a whole number of coins from 0 "
                   "to 10000000, got -1"},
        BadCatalog{"PriceAboveTheMost", GarageDocument(R"("price": 10000001)", kBars),
                   "vehicles.json: /vehicles/0/price: expected a whole number of coins from 0 "
                   "to 10000000, got 10000001"},
        BadCatalog{"PriceAsText", GarageDocument(R"("price": "500")", kBars),
                   "vehicles.json: /vehicles/0/price: expected a whole number of coins from 0 "
                   "to 10000000, got \"500\""},
        BadCatalog{"MissingBars", GarageDocument(kPrice, ""),
                   "vehicles.json: /vehicles/0: missing field \"bars\""},
        BadCatalog{"BarsAsAList", GarageDocument(kPrice, R"("bars": [0.5, 0.4, 0.6])"),
                   "vehicles.json: /vehicles/0/bars: expected an object, got array"},
        BadCatalog{"BarMissing", GarageDocument(kPrice, R"("bars": {"race": 0.5, "brake": 0.4})"),
                   "vehicles.json: /vehicles/0/bars: missing field \"handling\""},
        BadCatalog{"UnknownBar",
                   GarageDocument(kPrice, R"("bars": {"race": 0.5, "brake": 0.4, "handling": 0.6,
                                                       "speed": 1})"),
                   "vehicles.json: /vehicles/0/bars/speed: unknown bar \"speed\""},
        BadCatalog{
            "BarAboveOne",
            GarageDocument(kPrice, R"("bars": {"race": 1.5, "brake": 0.4, "handling": 0.6})"),
            "vehicles.json: /vehicles/0/bars/race: expected a number from 0 to 1"},
        BadCatalog{
            "NegativeBar",
            GarageDocument(kPrice, R"("bars": {"race": 0.5, "brake": -0.1, "handling": 0.6})"),
            "vehicles.json: /vehicles/0/bars/brake: expected a number from 0 to 1"},
        BadCatalog{
            "BarAsText",
            GarageDocument(kPrice, R"("bars": {"race": 0.5, "brake": 0.4, "handling": "high"})"),
            "vehicles.json: /vehicles/0/bars/handling: expected a number, got string"}),
    CaseName());

// The loader has to judge by the kind of file before it reads. /dev/zero never ends, and opening a
// pipe for reading normally waits for a writer, which never comes here, so a loader that simply
// opened and read would hang this test instead of failing it.
TEST(VehicleCatalogTest, DevicesPipesAndFoldersAreRefusedUnread) {
  TempDir folder;
  const auto pipe = folder.path() / "vehicles.json";
  // The pipe has the name of an ordinary catalogue, so a refusal cannot come from the name.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // The second part is a piece of the message, not all of it, because the temporary folder's path
  // differs from run to run.
  const std::pair<std::string, const char*> cases[] = {
      {"/dev/zero", "/dev/zero: cannot be read: not a regular file"},
      {"/dev/urandom", "/dev/urandom: cannot be read: not a regular file"},
      {pipe.string(), "vehicles.json: cannot be read: not a regular file"},
      {folder.path().string(), "cannot be read: not a regular file but a folder"},
  };
  for (const auto& [path, says] : cases) {
    const std::string error = LoadVehicleCatalog(path).error;
    EXPECT_NE(error.find(says), std::string::npos) << error;
  }
}

TEST(VehicleCatalogTest, AMissingFileIsNamed) {
  // A path with nothing behind it gets the short message, without the remark about regular files
  // that the cases above receive.
  EXPECT_EQ(LoadVehicleCatalog("no/such/vehicles.json").error,
            "no/such/vehicles.json: cannot be read");
}

}  // namespace
}  // namespace ringroad
