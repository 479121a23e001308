/*
 * Hides the rectangular banner, starts analytics and, after a pause, loads the menu scene behind
 * the loading bar.
 */
#include "frontend/Sceneswitch.h"

#include "ads/WithMediator.h"
#include "frontend/SceneLoading.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

void Sceneswitch::Reflect(ClassBuilder<Sceneswitch>& reg) {
  reg.Field("time", &Sceneswitch::time);
  reg.Method("LoadScene", &Sceneswitch::LoadScene);
}

void Sceneswitch::Start() {
  WithMediator([](AdsMediatorManagerTq& mediator) { mediator.HideRectBanner(); });
  Analytics::Initialize();
  // LoadScene is called by name, so the text has to match the one bound in Reflect.
  Invoke("LoadScene", static_cast<float>(time));
}

void Sceneswitch::LoadScene() {
  LoadSceneBehindBar(kMenuScene);
  // Written once the load has been requested, which may be before it is finished.
  Log::Info("Load Scene");
}

}  // namespace ringroad
