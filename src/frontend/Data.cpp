#include "frontend/Data.h"

#include "level/GameManager.h"
#include "level/GlobalConstant.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace ringroad {
void Data::Reflect(ClassBuilder<Data>& reg) {
  reg.StaticMethod("RewardedAdWatched", &Data::RewardedAdWatched);
}

void Data::Start() {
  DontDestroyOnLoad(&gameObject());
}

void Data::RewardedAdWatched() {
  // A reward that arrives after its level was left finds no level and is dropped.
  GameManager* level = GameManager::instance.Get();
  if (!level) return;
  switch (GlobalConstant::watchvideo) {
    case GlobalConstant::kDoubleRewardRoute:
      level->DoubleRewardDone();
      break;
    case GlobalConstant::kSkipLevelRoute:
      level->win = true;
      level->MissionComplete();
      break;
    case GlobalConstant::kSkipAfterFailureRoute:
      level->FailSkipLevelDone();
      break;
    default:
      break;
  }
}

}  // namespace ringroad
