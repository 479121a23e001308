/*
 * Keeps one steering choice for the whole process, starting at TouchScreen until a caller sets
 * another.
 */
#include "platform/vehicle/VehicleSettings.h"

namespace ringroad {
namespace {

MobileController current = MobileController::TouchScreen;

}  // namespace

MobileController VehicleSettings::mobileController() {
  return current;
}

void VehicleSettings::SetMobileController(MobileController controller) {
  current = controller;
}

}  // namespace ringroad
