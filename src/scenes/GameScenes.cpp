#include "scenes/GameScenes.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/SceneManager.h"
#include "scenes/course/SpeedReadout.h"
#include "scenes/course/TestCourse.h"
#include "scenes/demo/DemoCollector.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/demo/DemoStartLights.h"
#include "scenes/showcase/ShowcaseBehaviours.h"
#include "scenes/showcase/ShowcaseScene.h"

namespace ringroad {

void RegisterGameClasses() {
  ClassRegistry& registry = ClassRegistry::Instance();
  registry.Ensure<DemoStartLights>();
  registry.Ensure<DemoCollector>();
  registry.Ensure<ShowcaseController>();
  registry.Ensure<SpeedReadout>();
}

void RegisterGameScenes() {
  SceneManager::AddToBuild(DemoSceneRecipe());
  SceneManager::AddToBuild(ShowcaseSceneRecipe());
  SceneManager::AddToBuild(TestCourseRecipe());
}

}  // namespace ringroad
