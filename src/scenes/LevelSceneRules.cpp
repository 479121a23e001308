/*
 * Checks the settings of four component classes in the level content, so that lists reached by
 * index are long enough before a scene runs. AddLevelSceneRules files one check per class name
 * with the library, and each check works on the settings of one component. Faults are reported
 * through settings.Fail with the field and, for a list entry, a path such as /3. CheckObjective
 * goes through the level records one by one, and CheckRecord compares each record's opponent
 * templates with its spawn points.
 */
#include "scenes/LevelSceneRules.h"

#include <string>

#include "course/LevelData.h"
#include "platform/content/ContentLibrary.h"

namespace ringroad {

namespace {

constexpr std::size_t kLevelIndices = 16;  // 0 to 14 the levels, 15 free roam
constexpr std::size_t kLevels = 15;
constexpr std::size_t kFreeRoam = 15;
constexpr std::size_t kTopUpChoices = 6;     // levels 11 to 14 draw from the first six
constexpr std::size_t kFreeRoamChoices = 2;  // free roam draws from the first two
constexpr int kMaxReward = 1'000'000;
constexpr int kMaxSteps = 1000;

void AtLeast(const ComponentSettings& settings, std::string_view field, std::size_t wanted,
             const std::string& what) {
  const std::size_t size = settings.List(field).size();
  if (size < wanted) {
    settings.Fail(field, "needs " + std::to_string(wanted) + " entries (" + what + "), has " +
                             std::to_string(size));
  }
}

// Gives 0 for a value that is not a plain int, so the range checks that use it let such an entry
// pass as 0.
int IntOf(const TemplateValue& value) {
  const Value* plain = std::get_if<Value>(&value.data);
  const int* number = plain ? plain->As<int>() : nullptr;
  return number ? *number : 0;
}

void CheckGameManager(const ComponentSettings& settings, int vehicleCount) {
  AtLeast(settings, "vehicles", static_cast<std::size_t>(vehicleCount), "one per vehicle");
  AtLeast(settings, "playerpos", kLevelIndices, "a start point per level index 0 to 15");
  AtLeast(settings, "playerroat", kLevelIndices, "a heading per level index 0 to 15");
  AtLeast(settings, "levels", kLevelIndices, "a layout per level index 0 to 15");
  AtLeast(settings, "leveltime", kLevels, "a time limit per level 0 to 14");
  AtLeast(settings, "levelsreward", kLevels, "a reward per level 0 to 14");
  AtLeast(settings, "button", 3, "entry 2 is the double reward");
  // An unset step count is left alone; only a set one has to be within 1 to 1000.
  if (auto steps = settings.Int("numOfiteration"); steps && (*steps < 1 || *steps > kMaxSteps)) {
    settings.Fail("numOfiteration", "must be 1 to " + std::to_string(kMaxSteps) +
                                        " count-up steps, not " + std::to_string(*steps));
  }
  const auto& rewards = settings.List("levelsreward");
  // Goes over the whole list, so entries past the fifteen required are held to the same range.
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const int reward = IntOf(rewards[i]);
    if (reward < 0 || reward > kMaxReward) {
      settings.Fail("levelsreward",
                    "a reward is 0 to " + std::to_string(kMaxReward) + " coins, not " +
                        std::to_string(reward),
                    "/" + std::to_string(i));
    }
  }
}

void CheckRecord(const ComponentSettings& settings, const TemplateValue& record,
                 std::size_t level) {
  const RecordInfo& info = ValueTraits<LevelData>::Info();
  const std::string at = "/" + std::to_string(level);
  auto size = [&](std::string_view field) {
    return ListEntries(RecordEntry(record, info, field)).size();
  };
  const bool freeRoam = level == kFreeRoam;
  const char* pointsField = freeRoam ? "SwpanPointsfreemode" : "SwpanPoints";
  const std::size_t points = size(pointsField);
  // Free roam is asked for first because its index, 15, would also pass the test for 11 and above.
  // Levels 0 to 10 have no minimum, so an empty template list is accepted there.
  const std::size_t needed = freeRoam ? kFreeRoamChoices : level >= 11 ? kTopUpChoices : 0;
  for (const char* templates : {"EnemyAICAR", "EnemyAICARMT", "EnemyAICARDerb"}) {
    const std::size_t count = size(templates);
    if (count < needed) {
      settings.Fail("leveldata",
                    "level " + std::to_string(level) + " tops opponents up from " +
                        std::to_string(needed) + " templates, has " + std::to_string(count),
                    at + "/" + templates);
    }
    // Spawn points must cover the longer of the actual list and the required minimum. On level 12,
    // 8 templates need 8 points; on level 3, 5 templates need 5 and an empty list needs none. Each
    // of the three template lists is measured against the same points, so their lengths are not
    // added together.
    if (points < std::max(count, needed)) {
      settings.Fail("leveldata",
                    "level " + std::to_string(level) + " needs a spawn point for each of its " +
                        std::to_string(std::max(count, needed)) + " " + templates + ", has " +
                        std::to_string(points),
                    at + "/" + pointsField);
    }
  }
  if (IntOf(RecordEntry(record, info, "enemycount")) < 0) {
    settings.Fail("leveldata", "a knock-out count is 0 or more", at + "/enemycount");
  }
}

void CheckObjective(const ComponentSettings& settings) {
  AtLeast(settings, "text", 2, "the free-roam and the level objective");
  // The length check comes before the loop, which reads records 0 to 15 by index.
  AtLeast(settings, "leveldata", kLevelIndices, "a record per level index 0 to 15");
  const auto& records = settings.List("leveldata");
  for (std::size_t level = 0; level < kLevelIndices; ++level)
    CheckRecord(settings, records[level], level);
}

// A list the file sets must be long enough for the entries the component reaches by index; one
// left unset (a prefab whose placement fills it in) is the placement's to check.
void AtLeastWhenSet(const ComponentSettings& settings, std::string_view field, std::size_t wanted,
                    const std::string& what) {
  if (settings.Find(field)) AtLeast(settings, field, wanted, what);
}

void CheckPickups(const ComponentSettings& settings) {
  AtLeastWhenSet(settings, "particl", 6, "the effects 0 to 5 its pickups show");
  AtLeastWhenSet(settings, "randomtextp", 4, "one of four texts for a big ring");
}

void CheckSteeringSwitch(const ComponentSettings& settings) {
  AtLeastWhenSet(settings, "changeimage", 2, "a picture for each steering mode");
}

}  // namespace

void AddLevelSceneRules(ContentLibrary& library, int vehicleCount) {
  library.AddRule("moneyadd", CheckPickups);
  library.AddRule("controlswitch", CheckSteeringSwitch);
  // The lambda carries the vehicle count along, since a rule is passed only the settings.
  library.AddRule("GameManager", [vehicleCount](const ComponentSettings& settings) {
    CheckGameManager(settings, vehicleCount);
  });
  library.AddRule("objective", CheckObjective);
}

}  // namespace ringroad
