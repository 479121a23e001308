/*
 * Calls each module's registration function in turn, then connects the ads code to the frontend. A
 * module with new classes to be reached by name needs its call here.
 */
#include "scenes/GameScenes.h"

#include "ads/AdsClasses.h"
#include "ads/RewardedAdPayout.h"
#include "course/CourseClasses.h"
#include "frontend/Data.h"
#include "frontend/FrontendClasses.h"
#include "level/LevelClasses.h"
#include "platform/analytics/AnalyticsClasses.h"
#include "platform/anim/AnimClasses.h"
#include "platform/audio/AudioClasses.h"
#include "platform/core/EngineClasses.h"
#include "platform/minimap/MinimapClasses.h"
#include "platform/physics/PhysicsClasses.h"
#include "platform/render/RenderClasses.h"
#include "platform/review/ReviewClasses.h"
#include "platform/ui/UiClasses.h"
#include "platform/vehicle/VehicleClasses.h"
#include "services/ServiceClasses.h"

namespace ringroad {

void RegisterGameClasses() {
  RegisterEngineClasses();
  RegisterAnalyticsClasses();
  RegisterAnimClasses();
  RegisterAudioClasses();
  RegisterPhysicsClasses();
  RegisterRenderClasses();
  RegisterUiClasses();
  RegisterVehicleClasses();
  RegisterMinimapClasses();
  RegisterReviewClasses();
  RegisterLevelClasses();
  RegisterCourseClasses();
  RegisterServiceClasses();
  RegisterFrontendClasses();
  RegisterAdsClasses();
  // This registers no class: it hands the ads side the address of the frontend's
  // RewardedAdWatched, so a payout can reach Data through the pointer set here.
  RewardedAdPayout::Set(&Data::RewardedAdWatched);
}

}  // namespace ringroad
