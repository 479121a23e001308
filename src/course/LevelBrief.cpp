#include "course/LevelBrief.h"

#include "course/objective.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace ringroad {

void LevelBrief::Reflect(ClassBuilder<LevelBrief>& reg) {
  reg.Field("banner", &LevelBrief::banner);
  reg.Field("goal", &LevelBrief::goal);
  reg.Field("healthPoints", &LevelBrief::healthPoints);
}

// Only the level being played is active, so only its brief ever wakes.
void LevelBrief::Awake() {
  objective* target = banner.Get();
  if (!target) return;
  if (!goal.empty()) {
    for (const Ref<GameObject>& line : target->text) {
      if (auto* words = line ? line->GetComponent<Text>() : nullptr) words->text = goal;
    }
  }
  if (!healthPoints.empty()) {
    target->healthbarpoints = healthPoints;
    target->HealthPointsfreemode = healthPoints;
  }
}

}  // namespace ringroad
