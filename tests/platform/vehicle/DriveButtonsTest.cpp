/*
 * Drives one set of on-screen controls from keys, gamepad, touches, mouse and direct calls, and
 * checks that they all end up as the same input on the car. The fixture lays the widgets out at
 * known canvas points, so a test aims a finger by repeating a widget's centre. Input is queued
 * first and takes effect when a frame is stepped, so the tests queue, step, and only then read the
 * car's input, the buttons' look or the car's pose.
 */
#include "VehicleWorld.h"

#include <functional>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/DriveButtons.h"
#include "platform/vehicle/VehicleSettings.h"
#include "support/VectorWith.h"

namespace ringroad {
namespace {

class DriveButtonsTest : public VehicleWorld {
 public:
  DriveButtonsTest() {
    // At the reference resolution one canvas unit is one screen pixel, so touch and mouse
    // positions can use the same numbers as the widget centres below.
    CanvasScaler::SetScreenSize(CanvasScaler::kReferenceResolution);
    car = Vehicle("Sparrow", {0, 0, 0});
    // This must come before the Widget calls, which parent what they make to this component's
    // object.
    buttons = GameObject::Create("Controls")->AddComponent<DriveButtons>();
    buttons->vehicle = car;
    // With the default size of 150, Left covers x from 25 to 175 and Right from 225 to 375, so the
    // two never overlap. The wheel covers x from 50 to 350 and does overlap both.
    buttons->leftButton = Widget<Button>("Left", {100, 100});
    buttons->rightButton = Widget<Button>("Right", {300, 100});
    buttons->raceButton = Widget<Button>("Race", {1180, 100});
    buttons->brakeButton = Widget<Button>("Brake", {1000, 100});
    buttons->nitroButton = Widget<Button>("Nitro", {1180, 300});
    buttons->steeringWheel = Widget<Image>("Wheel", {200, 150}, {300, 300});
  }
  ~DriveButtonsTest() override {
    // The setting is static and outlives the fixture. Putting it back here keeps the steering
    // wheel test from changing the mode for later tests, even when it fails half way.
    VehicleSettings::SetMobileController(MobileController::TouchScreen);
  }

  // A widget centred at a point of the 1280x720 canvas.
  template <class W>
  W* Widget(const std::string& name, glm::vec2 centre, glm::vec2 size = {150, 150}) {
    GameObject* object = GameObject::Create(name, &buttons->gameObject());
    auto* rect = object->AddComponent<RectTransform>();
    // With both anchors on the same corner nothing stretches: anchoredPosition is an offset from
    // that corner and sizeDelta is the whole size.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = centre;
    rect->sizeDelta = size;
    // A Button gets an Image beside it, added first. An Image widget skips this, or it would carry
    // two.
    if constexpr (std::is_same_v<W, Button>) object->AddComponent<Image>();
    return object->AddComponent<W>();
  }

  void Frame() { engine.Frame(kFrame); }

  VehicleController* car = nullptr;
  DriveButtons* buttons = nullptr;
};

// The sources take turns on one car, and each is let go before the next is checked, so input left
// over from one cannot satisfy the expectations of another.
TEST_F(DriveButtonsTest, KeysGamepadAndPressesMakeTheSameInput) {
  Input::QueueKey(KeyCode::W, true);
  Input::QueueKey(KeyCode::A, true);
  Input::QueueKey(KeyCode::F, true);
  Frame();
  EXPECT_EQ(car->input.throttle, 1);
  EXPECT_EQ(car->input.steer, -1);
  EXPECT_TRUE(car->input.nitro);
  EXPECT_TRUE(buttons->IsPressed(DriveButton::Race));
  Input::QueueKey(KeyCode::W, false);
  Input::QueueKey(KeyCode::A, false);
  Input::QueueKey(KeyCode::F, false);
  Input::QueueKey(KeyCode::DownArrow, true);
  Input::QueueKey(KeyCode::Space, true);
  Frame();
  EXPECT_EQ(car->input.throttle, 0);
  EXPECT_EQ(car->input.steer, 0);
  EXPECT_EQ(car->input.brake, 1);
  EXPECT_TRUE(car->input.handbrake);
  Input::QueueKey(KeyCode::DownArrow, false);
  Input::QueueKey(KeyCode::Space, false);

  Input::SetGamepadCount(1);
  Input::QueueGamepadAxis(GamepadAxis::RightTrigger, 0.5f);
  Input::QueueGamepadAxis(GamepadAxis::LeftX, 0.1f);
  Input::QueueGamepadButton(GamepadButton::A, true);
  Frame();
  // Half a pull of the trigger comes out slightly under 0.5, while the stick's 0.1 is cut to
  // exactly 0.
  EXPECT_NEAR(car->input.throttle, 0.47f, 0.01f);
  EXPECT_EQ(car->input.steer, 0) << "inside the stick's dead zone";
  EXPECT_TRUE(car->input.nitro);
  Input::QueueGamepadAxis(GamepadAxis::RightTrigger, 0);
  Input::QueueGamepadAxis(GamepadAxis::LeftX, 1);
  Input::QueueGamepadButton(GamepadButton::A, false);
  Frame();
  EXPECT_EQ(car->input.steer, 1);
  Input::QueueGamepadAxis(GamepadAxis::LeftX, 0);

  buttons->Press(DriveButton::Race, true);
  EXPECT_TRUE(buttons->PressNamed("right", true));
  // The result tells whether the name belongs to a button; an unknown one is refused and leaves
  // the held buttons alone.
  EXPECT_FALSE(buttons->PressNamed("horn", true));
  Frame();
  // The second frame matters: a press that lasted for one frame only would pass after the first.
  Frame();
  EXPECT_EQ(car->input.throttle, 1) << "held until released";
  EXPECT_EQ(car->input.steer, 1);
  buttons->Press(DriveButton::Race, false);
  buttons->PressNamed("right", false);
  Frame();
  EXPECT_EQ(car->input.throttle, 0);
  EXPECT_EQ(car->input.steer, 0);
}

TEST_F(DriveButtonsTest, FingersHoldTheButtonsTheyLieOn) {
  Input::QueueTouch(1, TouchPhase::Began, {1180, 100});
  Input::QueueTouch(2, TouchPhase::Began, {100, 110});
  Frame();
  EXPECT_EQ(car->input.throttle, 1);
  EXPECT_EQ(car->input.steer, -1);
  // Sliding from left to right switches the steering, as a thumb does.
  Input::QueueTouch(2, TouchPhase::Moved, {300, 110});
  Frame();
  EXPECT_EQ(car->input.steer, 1);
  // This point is outside every button while the finger is still down, so steering must drop to 0
  // without a touch ending.
  Input::QueueTouch(2, TouchPhase::Moved, {640, 360});
  Frame();
  EXPECT_EQ(car->input.steer, 0) << "off every button";
  Input::QueueTouch(1, TouchPhase::Ended, {1180, 100});
  Frame();
  // Two frames pass before the check, which leaves room for a release that shows a frame late.
  Frame();
  EXPECT_EQ(car->input.throttle, 0);

  buttons->raceButton->interactable = false;
  Input::QueueTouch(3, TouchPhase::Began, {1180, 100});
  Frame();
  EXPECT_EQ(car->input.throttle, 0) << "a button that is switched off does nothing";
}

// The wheel's centre is x = 200 and its half width 150. A finger at 275 is 75 to the right, giving
// 75 / 150 = 0.5; one at 20 is 180 to the left, giving -1.2, which is held to -1.
TEST_F(DriveButtonsTest, InSteeringWheelModeTheWheelSteersByHowFarTheFingerSits) {
  VehicleSettings::SetMobileController(MobileController::SteeringWheel);
  // The change of mode reaches the widgets during a frame, so one has to run before their active
  // state is read.
  Frame();
  EXPECT_FALSE(buttons->leftButton->gameObject().activeSelf());
  EXPECT_FALSE(buttons->rightButton->gameObject().activeSelf());
  EXPECT_TRUE(buttons->steeringWheel->gameObject().activeSelf());
  Input::QueueTouch(4, TouchPhase::Began, {200, 150});
  Frame();
  EXPECT_EQ(car->input.steer, 0);
  Input::QueueTouch(4, TouchPhase::Moved, {275, 150});
  Frame();
  EXPECT_NEAR(car->input.steer, 0.5f, 1e-4f);
  Input::QueueTouch(4, TouchPhase::Moved, {20, 500});
  Frame();
  EXPECT_EQ(car->input.steer, -1) << "the wheel stays held off its image";
  Input::QueueTouch(4, TouchPhase::Ended, {20, 500});
  Frame();
  EXPECT_EQ(car->input.steer, 0);

  VehicleSettings::SetMobileController(MobileController::TouchScreen);
  Frame();
  EXPECT_TRUE(buttons->leftButton->gameObject().activeSelf());
  EXPECT_FALSE(buttons->steeringWheel->gameObject().activeSelf());
}

// One way of holding a button down. `hold` is called with true and later with false, and `source`
// names the case in failure messages.
struct HoldCase {
  const char* source;
  DriveButton button;
  std::function<void(DriveButtons&, bool)> hold;
};

TEST_F(DriveButtonsTest, AButtonShowsAsPressedWhileAnySourceHoldsIt) {
  const auto pad = [](GamepadAxis axis, float value) {
    // Axis and value are captured by copy because the returned function is called after `pad` has
    // returned. Letting go sends the axis back to 0.
    return [axis, value](DriveButtons&, bool down) {
      Input::SetGamepadCount(1);
      Input::QueueGamepadAxis(axis, down ? value : 0);
    };
  };
  const HoldCase cases[] = {
      {"key", DriveButton::Race,
       [](DriveButtons&, bool down) { Input::QueueKey(KeyCode::W, down); }},
      {"finger", DriveButton::Brake,
       [](DriveButtons&, bool down) {
         Input::QueueTouch(7, down ? TouchPhase::Began : TouchPhase::Ended, {1000, 100});
       }},
      {"mouse", DriveButton::Race,
       [](DriveButtons&, bool down) {
         // On release the pointer also moves to a spot clear of every button, so it is not resting
         // on Race when that button is expected to look Normal.
         const glm::vec2 at = down ? glm::vec2(1180, 100) : glm::vec2(640, 600);
         Input::QueueMouseMove(at);
         Input::QueueMouseButton(down, at);
       }},
      {"gamepad button", DriveButton::Nitro,
       [](DriveButtons&, bool down) {
         Input::SetGamepadCount(1);
         Input::QueueGamepadButton(GamepadButton::A, down);
       }},
      {"trigger", DriveButton::Race, pad(GamepadAxis::RightTrigger, 0.4f)},
      {"stick", DriveButton::Left, pad(GamepadAxis::LeftX, -0.6f)},
      {"keyboard bridge", DriveButton::Right,
       [](DriveButtons& controls, bool down) {
         DriveButtons::HoldByKey(*controls.rightButton, down);
       }},
      {"game", DriveButton::Brake,
       [](DriveButtons& controls, bool down) { controls.Press(DriveButton::Brake, down); }},
  };
  const auto buttonOf = [&](DriveButton b) -> Button& {
    switch (b) {
      case DriveButton::Race:
        return *buttons->raceButton;
      case DriveButton::Brake:
        return *buttons->brakeButton;
      case DriveButton::Left:
        return *buttons->leftButton;
      case DriveButton::Right:
        return *buttons->rightButton;
      // Nitro is the one button in the table without a case of its own, so it arrives here.
      default:
        return *buttons->nitroButton;
    }
  };
  // The controls take on their buttons when enabled, as a scene's are once their fields are set.
  buttons->SetEnabled(false);
  // The fixture added the component before filling in its button fields; enabling it again lets it
  // find them all set.
  buttons->SetEnabled(true);
  for (const HoldCase& c : cases) {
    Button& button = buttonOf(c.button);
    c.hold(*buttons, true);
    Frame();
    EXPECT_EQ(button.currentState(), SelectionState::Pressed) << c.source;
    EXPECT_EQ(button.tintColor().a, 0.92f) << c.source << ": lit up";
    c.hold(*buttons, false);
    Frame();
    Frame();
    EXPECT_EQ(button.currentState(), SelectionState::Normal) << c.source << " let go";
  }
}

TEST_F(DriveButtonsTest, TheResetKeyRescuesAnOverturnedCar) {
  car->transform().SetLocalRotation(EulerDegrees({0, 0, 170}));
  // The car is lifted before it drops onto its roof, so that the turned body does not start inside
  // the ground.
  car->transform().SetLocalPosition(WithY(car->transform().localPosition(), 2));
  Run(2);
  ASSERT_TRUE(car->IsUpsideDown());
  Input::QueueKey(KeyCode::R, true);
  Frame();
  // The key is down for a single frame, so one press has to be enough to right the car.
  Input::QueueKey(KeyCode::R, false);
  Run(2);
  EXPECT_FALSE(car->IsUpsideDown());
  EXPECT_EQ(car->WheelsOnGround(), 4);
}

}  // namespace
}  // namespace ringroad
