/*
 * Toggles steering between the wheel and the touch screen. The field i tells Switch which branch
 * the next press takes: the branch sets the vehicle's controller, has Show change the button's
 * picture, then flips i. Start puts i back to 0, so the first press after it picks the wheel.
 */
#include "course/controlswitch.h"

#include "platform/content/ComponentRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleSettings.h"

namespace ringroad {

void controlswitch::Reflect(ClassBuilder<controlswitch>& reg) {
  reg.Field("changeimage", &controlswitch::changeimage);
  reg.Field("i", &controlswitch::i);
  reg.Method("Switch", &controlswitch::Switch);
  reg.Rule([](const ComponentSettings& settings) {
    settings.NeedsEntriesWhenSet("changeimage", 2, "a picture for each steering mode");
  });
}

void controlswitch::Start() {
  i = 0;
  if (changeimage.size() < 2) {
    Log::Info("controlswitch on " + gameObject().name() + " has " +
              std::to_string(changeimage.size()) + " of its 2 pictures");
  }
}

void controlswitch::Switch() {
  if (i == 0) {
    VehicleSettings::SetMobileController(MobileController::SteeringWheel);
    Show(0);
    i = 1;
  } else if (i == 1) {
    VehicleSettings::SetMobileController(MobileController::TouchScreen);
    Show(1);
    i = 0;
  }
}

void controlswitch::Show(std::size_t picture) {
  // A missing picture leaves the old one; the mode still switches.
  Image* image = GetComponent<Image>();
  // With a single picture, the second press asks for index 1, fails this size test and leaves
  // picture 0 showing.
  if (image && picture < changeimage.size()) image->sprite = changeimage[picture];
}

}  // namespace ringroad
