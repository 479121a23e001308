#pragma once

namespace ringroad {

// How a phone player steers: left and right buttons, or an on-screen steering wheel.
enum class MobileController { TouchScreen = 0, SteeringWheel = 1 };

// Settings of the vehicle package that hold for every vehicle and scene.
class VehicleSettings {
 public:
  static MobileController mobileController();
  static void SetMobileController(MobileController controller);
};

}  // namespace ringroad
