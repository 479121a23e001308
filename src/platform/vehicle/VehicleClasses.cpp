/*
 * Enters the vehicle components in the class registry and adds a static VehicleSettings entry,
 * whose control mode is read and written as a plain int.
 */
#include "platform/vehicle/VehicleClasses.h"

#include "platform/core/GameObject.h"
#include "platform/vehicle/AiDriver.h"
#include "platform/vehicle/BrakeLights.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/DriveButtons.h"
#include "platform/vehicle/PlayerCarLookAt.h"
#include "platform/vehicle/SpeedReadout.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"

namespace ringroad {

void RegisterVehicleClasses() {
  ClassRegistry& registry = ClassRegistry::Instance();
  registry.Ensure<VehicleController>();
  registry.Ensure<DriveButtons>();
  registry.Ensure<ChaseCamera>();
  registry.Ensure<BrakeLights>();
  registry.Ensure<PlayerCarLookAt>();
  registry.Ensure<AiDriver>();
  registry.Ensure<SpeedReadout>();
  // 0 touch-screen buttons, 1 steering wheel.
  registry.RegisterStatic("VehicleSettings", [](ClassBuilder<void>& reg) {
    // The getter returns the enum's own number while the setter tests for 1, so renumbering
    // MobileController would make the two disagree.
    reg.StaticProperty<int>(
        "mobileController", [] { return static_cast<int>(VehicleSettings::mobileController()); },
        [](int mode) {
          // Any mode other than 1 selects the touch screen, so 2 or -1 never reaches the settings
          // as an invalid enum value.
          VehicleSettings::SetMobileController(mode == 1 ? MobileController::SteeringWheel
                                                         : MobileController::TouchScreen);
        });
  });
}

}  // namespace ringroad
