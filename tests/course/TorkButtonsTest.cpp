/*
 * Checks that keyboard keys drive the same on-screen buttons that a finger would. Each case queues
 * a key event, runs a frame so the input system and the TorkButtons bridge can act on it, then
 * asks DriveButtons what is held. The bridge and the controls are linked only by sharing the same
 * Button objects, so a key's effect has to travel through those.
 */
#include "course/TorkButtons.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/vehicle/DriveButtons.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

struct KeyCase {
  const char* name;
  KeyCode key;
  DriveButton button;
};

class KeyboardBridge : public ::testing::TestWithParam<KeyCase> {
 protected:
  // Input is static state shared between tests, so it is reset here and again in the destructor; a
  // key left down by one case would otherwise leak into the next. The input system must be added
  // to the engine for queued keys to be taken up by a frame.
  KeyboardBridge() {
    Input::Reset();
    engine.AddSystem(&input);
    controls = GameObject::Create("Controls")->AddComponent<DriveButtons>();
    bridge = GameObject::Create("Keys")->AddComponent<TorkButtons>();
    controls->raceButton = bridge->raceButton = Button("Race");
    controls->brakeButton = bridge->brakeButton = Button("Brake");
    controls->leftButton = bridge->leftButton = Button("Left");
    controls->rightButton = bridge->rightButton = Button("Right");
    controls->nitroButton = bridge->nitroButton = Button("Nitro");
  }
  ~KeyboardBridge() override { Input::Reset(); }

  // Inside this class the function's name hides the Button component, so the type has to be
  // written with its namespace.
  static ringroad::Button* Button(const std::string& name) {
    return GameObject::Create(name)->AddComponent<ringroad::Button>();
  }
  // An event is only queued here; the frame that follows delivers it, so both steps belong
  // together.
  void Key(bool down) {
    Input::QueueKey(GetParam().key, down);
    engine.Frame(1.0f / 60);
  }

  Engine engine;
  InputSystem input;
  DriveButtons* controls = nullptr;
  TorkButtons* bridge = nullptr;
};

TEST_P(KeyboardBridge, AKeyHoldsItsOnScreenButtonUntilItGoesUp) {
  engine.Frame(1.0f / 60);
  Key(true);
  EXPECT_TRUE(controls->IsHeldByKey(GetParam().button));
  // No event is queued for this frame, so a bridge that reacted to the press alone and then let go
  // would fail here.
  engine.Frame(1.0f / 60);
  EXPECT_TRUE(controls->IsHeldByKey(GetParam().button)) << "held between the key's edges";
  EXPECT_TRUE(controls->IsPressed(GetParam().button));
  // The remaining buttons must stay free, which catches a key wired to more than one control.
  for (std::size_t b = 0; b < kDriveButtonCount; ++b) {
    if (static_cast<DriveButton>(b) == GetParam().button) continue;
    EXPECT_FALSE(controls->IsHeldByKey(static_cast<DriveButton>(b)));
  }
  Key(false);
  EXPECT_FALSE(controls->IsHeldByKey(GetParam().button));
}

// Race, brake, left and right have a letter and an arrow key each; nitro has only F.
INSTANTIATE_TEST_SUITE_P(Keys, KeyboardBridge,
                         ::testing::Values(KeyCase{"W", KeyCode::W, DriveButton::Race},
                                           KeyCase{"Up", KeyCode::UpArrow, DriveButton::Race},
                                           KeyCase{"S", KeyCode::S, DriveButton::Brake},
                                           KeyCase{"Down", KeyCode::DownArrow, DriveButton::Brake},
                                           KeyCase{"A", KeyCode::A, DriveButton::Left},
                                           KeyCase{"Left", KeyCode::LeftArrow, DriveButton::Left},
                                           KeyCase{"D", KeyCode::D, DriveButton::Right},
                                           KeyCase{"Right", KeyCode::RightArrow,
                                                   DriveButton::Right},
                                           KeyCase{"F", KeyCode::F, DriveButton::Nitro}),
                         CaseName());

}  // namespace
}  // namespace ringroad
