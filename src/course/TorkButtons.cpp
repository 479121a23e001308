/*
 * Each frame walks a table that ties a drive button to two keys and hands key presses and releases
 * to DriveButtons. Only changes are passed on; a key that stays down sends nothing more.
 */
#include "course/TorkButtons.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/vehicle/DriveButtons.h"

namespace ringroad {
namespace {

struct KeyPair {
  // A pointer to member, so one constant table serves every instance; Update resolves it against
  // its own object.
  Ref<Button> TorkButtons::*button;
  KeyCode key;
  // Repeats the first key where a button has only one.
  KeyCode otherKey;
};

constexpr std::array<KeyPair, 5> kKeys{{
    {&TorkButtons::raceButton, KeyCode::W, KeyCode::UpArrow},
    {&TorkButtons::brakeButton, KeyCode::S, KeyCode::DownArrow},
    {&TorkButtons::leftButton, KeyCode::A, KeyCode::LeftArrow},
    {&TorkButtons::rightButton, KeyCode::D, KeyCode::RightArrow},
    {&TorkButtons::nitroButton, KeyCode::F, KeyCode::F},
}};

}  // namespace

void TorkButtons::Reflect(ClassBuilder<TorkButtons>& reg) {
  reg.Field("raceButton", &TorkButtons::raceButton);
  reg.Field("brakeButton", &TorkButtons::brakeButton);
  reg.Field("leftButton", &TorkButtons::leftButton);
  reg.Field("rightButton", &TorkButtons::rightButton);
  reg.Field("nitroButton", &TorkButtons::nitroButton);
}

void TorkButtons::Update() {
  for (const KeyPair& pair : kKeys) {
    Button* button = (this->*pair.button).Get();
    if (!button) continue;
    // If one key goes down in the frame the other comes up, the press is the one passed on.
    if (Input::GetKeyDown(pair.key) || Input::GetKeyDown(pair.otherKey)) {
      DriveButtons::HoldByKey(*button, true);
    } else if (Input::GetKeyUp(pair.key) || Input::GetKeyUp(pair.otherKey)) {
      DriveButtons::HoldByKey(*button, false);
    }
  }
}

}  // namespace ringroad
