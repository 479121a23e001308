#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/ui/ClickEvent.h"
#include "platform/ui/ColorBlock.h"

namespace ringroad {

// How a button looks to the pointer this frame.
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// A clickable area: its object's rect. A button that is not interactable ignores clicks but still
// takes the pointer.
class Button : public Component {
  RINGROAD_CLASS(Button)

  static void Reflect(ClassBuilder<Button>& reg);

  bool interactable = true;
  ClickEvent onClick;
  ColorBlock colors;

  // A press released over the button; runs onClick when interactable, active and enabled.
  void Click();

  // Held by something other than the pointer (a key, a gamepad), so it shows as pressed.
  void SetHeld(bool held) { held_ = held; }
  // Kept up to date by the EventSystem's step each frame.
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  SelectionState currentState() const;
  // The tint of the current state, times the colour multiplier.
  glm::vec4 tintColor() const;

 private:
  friend class EventSystem;
  bool pointerInside_ = false;
  bool pointerDown_ = false;  // a press that began on this button is still held
  bool held_ = false;
};

}  // namespace ringroad
