/*
 * Merges fingers, keys, gamepad, script calls and keyboard bridges into one VehicleInput per
 * Update and writes it to the driven vehicle. Holds set through Press and HoldByKey last between
 * frames, while touches, keys and pad are read afresh, so Update can rebuild the pressed state
 * from nothing. On-screen buttons are lit from that same state, and IsPressed answers from it
 * until the next Update. Steering adds buttons, stick and the on-screen wheel, whose finger is
 * remembered from frame to frame.
 */
#include "platform/vehicle/DriveButtons.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/core/EnabledList.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/VehicleSettings.h"

namespace ringroad {
namespace {

// Tints of a white drive button: a dark see-through plate that shows on snow and sky alike, lit
// up green and nearly opaque while anything holds it.
constexpr ColorBlock kDriveButtonColors{
    {0.06f, 0.08f, 0.14f, 0.5f},
    {0.1f, 0.13f, 0.22f, 0.58f},
    {0.25f, 0.85f, 0.4f, 0.92f},
    {0.06f, 0.08f, 0.14f, 0.25f},
};

// Shares of full travel below which a resting stick or trigger reads as zero.
constexpr float kStickDeadZone = 0.15f;
constexpr float kTriggerDeadZone = 0.05f;

// Must keep the order of DriveButton, since a name's position here is cast straight to the enum;
// kBindings is indexed the same way.
constexpr std::array<std::string_view, kDriveButtonCount> kNames{"race",  "brake", "left",
                                                                 "right", "nitro", "handbrake"};

// A control with a single key repeats it in `otherKey`, so Update can test both without a special
// case. Race and brake have no `pad` button because the triggers drive them as axes.
struct Binding {
  KeyCode key;
  KeyCode otherKey;
  std::optional<GamepadButton> pad;
};

// Two keys per control at most, so no cheap keyboard drops a combination.
constexpr std::array<Binding, kDriveButtonCount> kBindings{{
    {KeyCode::W, KeyCode::UpArrow, std::nullopt},
    {KeyCode::S, KeyCode::DownArrow, std::nullopt},
    {KeyCode::A, KeyCode::LeftArrow, GamepadButton::DPadLeft},
    {KeyCode::D, KeyCode::RightArrow, GamepadButton::DPadRight},
    {KeyCode::F, KeyCode::F, GamepadButton::A},
    {KeyCode::Space, KeyCode::Space, GamepadButton::B},
}};

// The match is exact, so "Race" with a capital finds nothing.
std::optional<DriveButton> ButtonNamed(std::string_view name) {
  const auto it = std::ranges::find(kNames, name);
  if (it == kNames.end()) return std::nullopt;
  return static_cast<DriveButton>(it - kNames.begin());
}

std::size_t Index(DriveButton button) {
  return static_cast<std::size_t>(button);
}

// What lies beyond the zone is stretched back over 0 to 1, so the control starts gently instead of
// jumping at the edge: with a zone of 0.15, a reading of -0.575 gives -(0.425 / 0.85) = -0.5. A
// reading that is not finite counts as released.
float DeadZoned(float value, float zone) {
  if (!std::isfinite(value) || std::fabs(value) < zone) return 0;
  return std::copysign((std::fabs(value) - zone) / (1 - zone), value);
}

// A finger that is just lifting counts as gone already, so its button lets go in that same frame.
bool Held(const Touch& touch) {
  return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

// Takes null for a widget that was not assigned, and touches the object only on a change, as
// ShowMode calls this every frame.
void SetShown(Component* widget, bool shown) {
  if (widget && widget->gameObject().activeSelf() != shown) widget->gameObject().SetActive(shown);
}

}  // namespace

void DriveButtons::Reflect(ClassBuilder<DriveButtons>& reg) {
  reg.Field("vehicle", &DriveButtons::vehicle);
  reg.Field("raceButton", &DriveButtons::raceButton);
  reg.Field("brakeButton", &DriveButtons::brakeButton);
  reg.Field("leftButton", &DriveButtons::leftButton);
  reg.Field("rightButton", &DriveButtons::rightButton);
  reg.Field("nitroButton", &DriveButtons::nitroButton);
  reg.Field("steeringWheel", &DriveButtons::steeringWheel);
  // Scripts get the forms that take a name, under the plain names.
  reg.Method("Press", &DriveButtons::PressNamed);
  reg.Method("IsPressed", &DriveButtons::IsPressedNamed);
}

// Takes effect at the next Update, which folds it into the pressed state; disabling the controls
// does not clear it.
void DriveButtons::Press(DriveButton button, bool down) {
  held_[Index(button)] = down;
}

bool DriveButtons::PressNamed(const std::string& button, bool down) {
  const std::optional<DriveButton> named = ButtonNamed(button);
  if (named) Press(*named, down);
  return named.has_value();
}

// Goes through all enabled controls without stopping at the first match, since several may share
// one button. The handbrake can't match here, because ButtonOf gives null for it.
bool DriveButtons::HoldByKey(const Button& button, bool down) {
  bool found = false;
  for (DriveButtons* controls : EnabledList<DriveButtons>::Items()) {
    for (std::size_t b = 0; b < kDriveButtonCount; ++b) {
      if (controls->ButtonOf(static_cast<DriveButton>(b)) != &button) continue;
      controls->keyHeld_[b] = down;
      found = true;
    }
  }
  return found;
}

bool DriveButtons::IsHeldByKey(DriveButton button) const {
  return keyHeld_[Index(button)];
}

// Leaves out triggers and stick, which drive by degrees and never set `pressed_`.
bool DriveButtons::IsPressed(DriveButton button) const {
  return pressed_[Index(button)];
}

bool DriveButtons::IsPressedNamed(const std::string& button) const {
  const std::optional<DriveButton> named = ButtonNamed(button);
  return named && IsPressed(*named);
}

Button* DriveButtons::ButtonOf(DriveButton button) const {
  switch (button) {
    case DriveButton::Race:
      return raceButton.Get();
    case DriveButton::Brake:
      return brakeButton.Get();
    case DriveButton::Left:
      return leftButton.Get();
    case DriveButton::Right:
      return rightButton.Get();
    case DriveButton::Nitro:
      return nitroButton.Get();
    // The handbrake has no button on the screen, so callers must expect null.
    case DriveButton::Handbrake:
      break;
  }
  return nullptr;
}

// Asked anew each Update, so a change of setting shows without reloading the controls.
void DriveButtons::ShowMode() {
  const bool wheel = VehicleSettings::mobileController() == MobileController::SteeringWheel;
  SetShown(leftButton.Get(), !wheel);
  SetShown(rightButton.Get(), !wheel);
  SetShown(steeringWheel.Get(), wheel);
}

// Steers by the finger's sideways distance from the wheel's centre, as a share of half its width:
// on a wheel 200 wide centred at x = 300, a finger at 350 gives 0.5.
float DriveButtons::WheelSteer() {
  Image* wheel = steeringWheel.Get();
  if (!wheel || !wheel->isActiveAndEnabled()) {
    // A hidden wheel forgets its finger, so it must be grabbed anew when it comes back.
    wheelFinger_ = -1;
    return 0;
  }
  const Rect rect = RectTransform::RectOf(wheel->gameObject());
  std::optional<Touch> holding;
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    if (!Held(touch)) continue;
    // Only a touch that begins on the wheel takes hold of it; after that the finger may slide
    // outside and goes on steering.
    const bool grabs = touch.phase == TouchPhase::Began &&
                       rect.Contains(CanvasScaler::ScreenToCanvas(touch.position));
    // The first finger keeps the wheel; a second one landing on it is ignored.
    if (grabs && wheelFinger_ < 0) wheelFinger_ = touch.fingerId;
    if (touch.fingerId == wheelFinger_) holding = touch;
  }
  // The finger has lifted or is no longer listed, so the wheel centres and is free to be taken
  // again.
  if (!holding) {
    wheelFinger_ = -1;
    return 0;
  }
  const float centre = rect.min.x + rect.size.x / 2;
  const float x = CanvasScaler::ScreenToCanvas(holding->position).x;
  // The floor of 1 avoids dividing by zero on a wheel with no width, and the clamp holds full lock
  // for a finger beyond the rim.
  return std::clamp((x - centre) / std::max(rect.size.x / 2, 1.0f), -1.0f, 1.0f);
}

void DriveButtons::OnEnable() {
  EnabledList<DriveButtons>::Add(this);
  // A held drive button lights up, whatever holds it, rather than dimming as others do.
  for (std::size_t b = 0; b < kDriveButtonCount; ++b) {
    if (Button* button = ButtonOf(static_cast<DriveButton>(b))) button->colors = kDriveButtonColors;
  }
}

void DriveButtons::OnDisable() {
  EnabledList<DriveButtons>::Remove(this);
  // A key let go while the controls were off would otherwise hold its button for ever.
  keyHeld_ = {};
}

void DriveButtons::Update() {
  ShowMode();
  // Built from nothing each frame, so a finger sliding from one button to another lets go of the
  // first and presses the second.
  std::array<bool, kDriveButtonCount> touched{};
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    if (!Held(touch)) continue;
    Button* over = EventSystem::FindButtonAt(touch.position);
    if (!over || !over->interactable) continue;
    for (std::size_t b = 0; b < kDriveButtonCount; ++b) {
      // No break on a match, as one button may be assigned to several controls.
      if (ButtonOf(static_cast<DriveButton>(b)) == over) touched[b] = true;
    }
  }
  const float padThrottle =
      DeadZoned(Input::GetGamepadAxis(GamepadAxis::RightTrigger), kTriggerDeadZone);
  const float padBrake =
      DeadZoned(Input::GetGamepadAxis(GamepadAxis::LeftTrigger), kTriggerDeadZone);
  const float padSteer = DeadZoned(Input::GetGamepadAxis(GamepadAxis::LeftX), kStickDeadZone);
  // Triggers and the stick drive by degrees, so they light their buttons without pressing them.
  std::array<bool, kDriveButtonCount> leaned{};
  leaned[Index(DriveButton::Race)] = padThrottle > 0;
  leaned[Index(DriveButton::Brake)] = padBrake > 0;
  leaned[Index(DriveButton::Left)] = padSteer < 0;
  leaned[Index(DriveButton::Right)] = padSteer > 0;
  for (std::size_t b = 0; b < kDriveButtonCount; ++b) {
    const Binding& keys = kBindings[b];
    const bool pad = keys.pad && Input::GetGamepadButton(*keys.pad);
    pressed_[b] = held_[b] || keyHeld_[b] || touched[b] || Input::GetKey(keys.key) ||
                  Input::GetKey(keys.otherKey) || pad;
    if (Button* button = ButtonOf(static_cast<DriveButton>(b))) {
      button->SetHeld(pressed_[b] || leaned[b]);
    }
  }

  // Left and right pressed together cancel out to zero.
  const float buttonSteer =
      (IsPressed(DriveButton::Right) ? 1.0f : 0.0f) - (IsPressed(DriveButton::Left) ? 1.0f : 0.0f);
  // The stronger source wins rather than the sum: a trigger at 0.525 gives 0.5 past its dead zone,
  // but a pressed button gives 1 whatever the trigger does.
  output_.throttle = std::max(IsPressed(DriveButton::Race) ? 1.0f : 0.0f, padThrottle);
  output_.brake = std::max(IsPressed(DriveButton::Brake) ? 1.0f : 0.0f, padBrake);
  // Sources add up before the clamp, so the right button with the stick giving -0.5 steers 0.5.
  output_.steer = std::clamp(buttonSteer + padSteer + WheelSteer(), -1.0f, 1.0f);
  output_.nitro = IsPressed(DriveButton::Nitro);
  output_.handbrake = IsPressed(DriveButton::Handbrake);

  // Without a vehicle of their own the buttons drive whichever player's car the level chose.
  if (!vehicle) vehicle = VehicleController::ActivePlayerCar();
  // The output is complete by now, so output() stays current even with no vehicle to drive.
  VehicleController* driven = vehicle.Get();
  if (!driven) return;
  driven->input = output_;
  // Acts on the frame of the press alone, so holding the key does not reset the car again and
  // again.
  if (Input::GetKeyDown(KeyCode::R) || Input::GetGamepadButtonDown(GamepadButton::Y)) {
    driven->ResetUpright();
  }
}

}  // namespace ringroad
