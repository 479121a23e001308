#include "course/CourseClasses.h"

#include "course/Biker.h"
#include "course/SelectionCamMovemoment.h"
#include "course/TimerCountDown.h"
#include "course/objective.h"
#include "platform/core/GameObject.h"

namespace ringroad {

void RegisterCourseClasses() {
  ClassRegistry& registry = ClassRegistry::Instance();
  registry.Ensure<objective>();
  registry.Ensure<Biker>();
  registry.Ensure<SelectionCamMovemoment>();
  registry.Ensure<TimerCountDown>();
}

}  // namespace ringroad
