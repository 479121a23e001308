#include "course/objective.h"

#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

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
}

void objective::Start() {
  const bool freeRoam = PlayerPrefs::GetInt(kMode, 0) == kFreeRoamMode;
  const std::size_t shown = freeRoam ? 0 : 1;
  if (shown < text.size()) SetActive(text[shown], true);
  Invoke("wait", time);
}

void objective::wait() {
  SetActive(controls, true);
  gameObject().SetActive(false);
  GameManager* level = GameManager::instance.Get();
  if (!level) return;
  const bool freeRoam = PlayerPrefs::GetInt(kMode, 0) == kFreeRoamMode;
  if (const LevelData* record = level->CurrentLevelData()) {
    const std::vector<Prefab>& templates = record->TemplatesFor(level->currentVehicle);
    const auto& points = freeRoam ? record->SwpanPointsfreemode : record->SwpanPoints;
    for (std::size_t i = 0; i < templates.size(); ++i) {
      // The content check keeps a point for every template; a short list spawns what it can.
      if (i >= points.size() || !points[i]) break;
      Instantiate(templates[i], points[i]->transform().position(), Quaternion(1, 0, 0, 0));
    }
    level->totalcheckpoint = record->enemycount;
  }
  const Quaternion lying = EulerDegrees({-90, 0, 0});
  for (const Ref<GameObject>& point : freeRoam ? HealthPointsfreemode : healthbarpoints) {
    if (point && Heart) Instantiate(Heart, point->transform().position(), lying);
  }
}

void objective::wait1() {
  SetActive(controls, true);
  gameObject().SetActive(false);
}

}  // namespace ringroad
