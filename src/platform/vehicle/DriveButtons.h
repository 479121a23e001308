#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {

enum class DriveButton { Race, Brake, Left, Right, Nitro, Handbrake };
inline constexpr std::size_t kDriveButtonCount = 6;

// The player's drive controls. Each button counts as held while a finger (or the held mouse)
// lies on it, while one of its keys is down, while its gamepad control is pushed, while Press
// holds it for the game or the bot, or while a keyboard bridge holds it through HoldByKey; together
// they make the player's VehicleInput each frame. Keys: W/up race, S/down brake, A/left and D/right
// steer, F nitro, Space handbrake, R reset. Gamepad: right trigger race, left trigger brake, left
// stick or pad steers, A nitro, B handbrake, Y reset. In steering-wheel mode the wheel's image
// replaces the left and right buttons and steers by how far the finger holding it sits from its
// centre.
class DriveButtons : public Component {
  RINGROAD_CLASS(DriveButtons)

 public:
  static void Reflect(ClassBuilder<DriveButtons>& reg);

  Ref<VehicleController> vehicle;
  Ref<Button> raceButton;
  Ref<Button> brakeButton;
  Ref<Button> leftButton;
  Ref<Button> rightButton;
  Ref<Button> nitroButton;
  Ref<Image> steeringWheel;

  // Holds a button until it is released by another call.
  void Press(DriveButton button, bool down);
  // By name for scripts: "race", "brake", "left", "right", "nitro", "handbrake"; false for others.
  bool PressNamed(const std::string& button, bool down);
  // Holds (or lets go of) the drive button that is `button` in every enabled DriveButtons, for
  // keyboard bridges that know the on-screen buttons rather than the controls; false when no
  // enabled controls use that button.
  static bool HoldByKey(const Button& button, bool down);
  bool IsHeldByKey(DriveButton button) const;
  // Held by any of its sources in the last Update.
  bool IsPressed(DriveButton button) const;
  bool IsPressedNamed(const std::string& button) const;
  // What the last Update handed to the vehicle.
  const VehicleInput& output() const { return output_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Button* ButtonOf(DriveButton button) const;
  void ShowMode();
  float WheelSteer();

  std::array<bool, kDriveButtonCount> held_{};     // by Press
  std::array<bool, kDriveButtonCount> keyHeld_{};  // by HoldByKey
  std::array<bool, kDriveButtonCount> pressed_{};  // by anything, this frame
  VehicleInput output_;
  int wheelFinger_ = -1;  // the finger holding the steering wheel
};

}  // namespace ringroad
