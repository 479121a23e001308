/*
 * Opens a level in two steps and checks the records it runs on. Start shows the text for the saved
 * mode and schedules wait, which hands over the controls, hides the banner and then spawns
 * opponents and hearts. The rule registered in Reflect holds each record to what wait relies on,
 * above all that template i has a spawn point i. Opponents come from the level's record, while
 * heart positions come from this component's own lists.
 */
#include "course/objective.h"

#include "course/Healthbar.h"
#include "level/GameManager.h"
#include "platform/content/ComponentRules.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/vehicle/AiDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

constexpr std::size_t kTopUpChoices = 6;     // levels 11 to 14 draw from the first six
constexpr std::size_t kFreeRoamChoices = 2;  // free roam draws from the first two
constexpr int kMaxRammers = 20;
constexpr float kMaxReleaseSpacing = 60;
constexpr float kMaxHitGrace = 10;

// Enough templates where a level tops its opponents up, a spawn point in the world for each.
void CheckRecord(const ComponentSettings& settings, const TemplateValue& record,
                 std::size_t level) {
  const RecordInfo& info = ValueTraits<LevelData>::Info();
  const std::string at = "/" + std::to_string(level);
  auto entries = [&](std::string_view field) -> const std::vector<TemplateValue>& {
    return ListEntries(RecordEntry(record, info, field));
  };
  const bool freeRoam = level == static_cast<std::size_t>(kFreeRoamLevel);
  const char* pointsField = freeRoam ? "SwpanPointsfreemode" : "SwpanPoints";
  const std::size_t points = entries(pointsField).size();
  // Free roam is tested first, so it asks for two templates even if its index is 11 or more. Below
  // level 11 a list may be empty, as nothing is topped up there.
  const std::size_t needed = freeRoam ? kFreeRoamChoices : level >= 11 ? kTopUpChoices : 0;
  // A level spawns from the one list that suits the player's vehicle, so each list is measured
  // alone against the same points; the three are not added up.
  for (const char* templates : {"EnemyAICAR", "EnemyAICARMT", "EnemyAICARDerb"}) {
    const std::size_t count = entries(templates).size();
    if (count < needed) {
      settings.Fail("leveldata",
                    "level " + std::to_string(level) + " tops opponents up from " +
                        std::to_string(needed) + " templates, has " + std::to_string(count),
                    at + "/" + templates);
    }
    // The larger of the two numbers counts: at level 12, 8 templates need 8 points, and at level
    // 3, 4 templates need 4.
    if (points < std::max(count, needed)) {
      settings.Fail("leveldata",
                    "level " + std::to_string(level) + " needs a spawn point for each of its " +
                        std::to_string(std::max(count, needed)) + " " + templates + ", has " +
                        std::to_string(points),
                    at + "/" + pointsField);
    }
  }
  for (const char* field : {"SwpanPoints", "SwpanPointsfreemode"}) {
    const auto& spawns = entries(field);
    for (std::size_t i = 0; i < spawns.size(); ++i) {
      const int node = NodeEntry(spawns[i]);
      // A negative node is passed over here, so this test speaks only of entries that name a node.
      if (node >= 0 && settings.IsUi(node)) {
        settings.Fail("leveldata", settings.PathOf(node) + " is a UI object, not a place to spawn",
                      at + "/" + field + "/" + std::to_string(i));
      }
    }
  }
  if (IntEntry(RecordEntry(record, info, "enemycount")) < 0) {
    settings.Fail("leveldata", "a knock-out count is 0 or more", at + "/enemycount");
  }
  const int rammers = IntEntry(RecordEntry(record, info, "rammersAtOnce"));
  if (rammers < 0 || rammers > kMaxRammers) {
    settings.Fail("leveldata", "rammers at once are 0 to " + std::to_string(kMaxRammers),
                  at + "/rammersAtOnce");
  }
  for (const auto& [field, most] :
       {std::pair{"releaseSpacing", kMaxReleaseSpacing}, std::pair{"hitGrace", kMaxHitGrace}}) {
    // A field without a number counts as 0 and passes. Both ends are allowed: a releaseSpacing of
    // 60 is accepted, 60.5 is not.
    const float seconds = FloatEntry(RecordEntry(record, info, field)).value_or(0);
    if (seconds < 0 || seconds > most) {
      settings.Fail(
          "leveldata",
          std::string(field) + " is 0 to " + std::to_string(static_cast<int>(most)) + " seconds",
          at + "/" + field);
    }
  }
}

// The lower and upper bounds on leveldata together ask for exactly one record per level index,
// since a record's position in the list is its level.
void CheckLevelRecords(const ComponentSettings& settings) {
  const auto indices = static_cast<std::size_t>(kLevelIndexCount);
  settings.NeedsEntries("text", 2, "the free-roam and the level objective");
  settings.NeedsEntries("leveldata", indices, "a record per level index 0 to 15");
  settings.NeedsAtMost("leveldata", indices, "level indices");
  const auto& records = settings.List("leveldata");
  for (std::size_t level = 0; level < indices; ++level)
    CheckRecord(settings, records[level], level);
}

}  // namespace

void objective::Reflect(ClassBuilder<objective>& reg) {
  reg.Field("time", &objective::time);
  reg.Field("controls", &objective::controls);
  reg.Field("text", &objective::text);
  reg.Field("Heart", &objective::Heart);
  reg.Field("healthbarpoints", &objective::healthbarpoints);
  reg.Field("HealthPointsfreemode", &objective::HealthPointsfreemode);
  reg.Field("leveldata", &objective::leveldata);
  reg.Method("wait", &objective::wait);
  reg.Method("wait1", &objective::wait1);
  reg.Rule(CheckLevelRecords);
}

void objective::Start() {
  // The mode comes from the saved preferences, and an unset one reads as 0. wait reads it again by
  // the same test, so text and spawn points agree as long as the preference stays put.
  const bool freeRoam = PlayerPrefs::GetInt(kMode, 0) == kFreeRoamMode;
  const std::size_t shown = freeRoam ? 0 : 1;
  if (shown < text.size()) SetActive(text[shown], true);
  Invoke("wait", time);
}

// The controls and the banner are dealt with before the level is looked up, so the player can
// drive even when there is no level to populate. Switching off its own object does not end this
// call; the spawning below still runs.
void objective::wait() {
  SetActive(controls, true);
  gameObject().SetActive(false);
  GameManager* level = GameManager::instance.Get();
  if (!level) return;
  const bool freeRoam = PlayerPrefs::GetInt(kMode, 0) == kFreeRoamMode;
  // Without a record the opponents and the level's settings are skipped, but the hearts further
  // down are still placed.
  if (const LevelData* record = level->CurrentLevelData()) {
    const std::vector<Prefab>& templates = record->TemplatesFor(level->currentVehicle);
    const auto& points = freeRoam ? record->SwpanPointsfreemode : record->SwpanPoints;
    for (std::size_t i = 0; i < templates.size(); ++i) {
      // The content check keeps a point for every template; a short list spawns what it can.
      if (i >= points.size() || !points[i]) break;
      GameObject* opponent =
          Instantiate(templates[i], points[i]->transform().position(), Quaternion(1, 0, 0, 0));
      if (auto* driver = opponent ? opponent->GetComponent<AiDriver>() : nullptr) {
        // Opponents are released one after another: with a spacing of 4 seconds the first three
        // get delays of 0, 4 and 8. A spacing of 0 gives them all the same delay.
        driver->releaseDelay = static_cast<float>(i) * record->releaseSpacing;
      }
    }
    AiDriver::SetRammerLimit(record->rammersAtOnce);
    // The grace time belongs to the player's health bar, so it is set on the active car and left
    // alone when there is no car or no bar.
    VehicleController* player = VehicleController::ActivePlayerCar();
    if (auto* health = player ? player->GetComponent<Healthbar>() : nullptr) {
      health->hitGrace = record->hitGrace;
    }
    // The target is the record's own knock-out count, not the number of opponents spawned above.
    level->totalcheckpoint = record->enemycount;
  }
  // Each heart takes only its position from the point; its rotation is this fixed turn of -90
  // degrees about x.
  const Quaternion lying = EulerDegrees({-90, 0, 0});
  for (const Ref<GameObject>& point : freeRoam ? HealthPointsfreemode : healthbarpoints) {
    if (point && Heart) Instantiate(Heart, point->transform().position(), lying);
  }
}

// Ends the banner as wait does but spawns nothing and leaves the level's settings untouched.
void objective::wait1() {
  SetActive(controls, true);
  gameObject().SetActive(false);
}

}  // namespace ringroad
