/*
 * Puts the course component types into the shared ClassRegistry, with one Ensure call for each
 * type. The types are passed as template arguments, so each class needs its header included above.
 */
#include "course/CourseClasses.h"

#include "course/Biker.h"
#include "course/CrashSparks.h"
#include "course/DetachableObject.h"
#include "course/DriveEffects.h"
#include "course/EnemyHealth.h"
#include "course/Healthbar.h"
#include "course/LayoutLighting.h"
#include "course/LevelBrief.h"
#include "course/LightAnimation.h"
#include "course/PlayerCar.h"
#include "course/RewardNumbers.h"
#include "course/Rotator.h"
#include "course/SceneryScatter.h"
#include "course/SelectionCamMovemoment.h"
#include "course/Speedometer.h"
#include "course/TimerCountDown.h"
#include "course/TorkButtons.h"
#include "course/WorldHealthBar.h"
#include "course/camerroate.h"
#include "course/controlswitch.h"
#include "course/handdisable.h"
#include "course/moneyadd.h"
#include "course/objectdestory.h"
#include "course/objective.h"
#include "course/objfalse.h"
#include "course/smootheffect.h"
#include "course/walls.h"
#include "platform/core/GameObject.h"

namespace ringroad {

// A new course component needs both an include and an Ensure line here to be covered by this call.
// The helpers in CourseEffects are free functions, not components, so they have no entry.
void RegisterCourseClasses() {
  // Held by reference so that the entries land in the shared instance.
  ClassRegistry& registry = ClassRegistry::Instance();
  // The calls don't follow the order of the includes, so look a class up by name when checking
  // that it is present.
  registry.Ensure<objective>();
  registry.Ensure<LevelBrief>();
  registry.Ensure<LayoutLighting>();
  registry.Ensure<Biker>();
  registry.Ensure<SelectionCamMovemoment>();
  registry.Ensure<TimerCountDown>();
  registry.Ensure<moneyadd>();
  registry.Ensure<Healthbar>();
  registry.Ensure<EnemyHealth>();
  registry.Ensure<walls>();
  registry.Ensure<WorldHealthBar>();
  registry.Ensure<SceneryScatter>();
  registry.Ensure<CrashSparks>();
  registry.Ensure<DriveEffects>();
  registry.Ensure<DetachableObject>();
  registry.Ensure<camerroate>();
  registry.Ensure<Rotator>();
  registry.Ensure<smootheffect>();
  registry.Ensure<handdisable>();
  registry.Ensure<objectdestory>();
  registry.Ensure<objfalse>();
  registry.Ensure<controlswitch>();
  registry.Ensure<LightAnimation>();
  registry.Ensure<TorkButtons>();
  registry.Ensure<PlayerCar>();
  registry.Ensure<Speedometer>();
  registry.Ensure<RewardNumbers>();
}

}  // namespace ringroad
