#include "course/CourseClasses.h"

#include "course/EnemyHealth.h"
#include "course/Healthbar.h"
#include "course/TimerCountDown.h"
#include "course/WorldHealthBar.h"
#include "course/moneyadd.h"
#include "course/objective.h"
#include "course/walls.h"
#include "platform/core/GameObject.h"

namespace ringroad {

void RegisterCourseClasses() {
  ClassRegistry& registry = ClassRegistry::Instance();
  registry.Ensure<objective>();
  registry.Ensure<TimerCountDown>();
  registry.Ensure<moneyadd>();
  registry.Ensure<Healthbar>();
  registry.Ensure<EnemyHealth>();
  registry.Ensure<walls>();
  registry.Ensure<WorldHealthBar>();
}

}  // namespace ringroad
