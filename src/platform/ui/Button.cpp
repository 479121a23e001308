/*
 * Decides whether a click counts and what colour the button takes. The state is not stored but
 * worked out from the interactable, pointer and held flags at each call, so the tint follows them
 * directly.
 */
#include "platform/ui/Button.h"

#include <glm/common.hpp>

namespace ringroad {

void Button::Reflect(ClassBuilder<Button>& reg) {
  reg.Field("interactable", &Button::interactable);
  reg.Field("onClick", &Button::onClick);
  reg.Method("Click", &Button::Click);
}

void Button::Click() {
  // Click can be called by name as well, so the checks are made here.
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

SelectionState Button::currentState() const {
  if (!interactable) return SelectionState::Disabled;
  // The order of tests sets the priority: disabled, pressed, highlighted. A press dragged off the
  // button shows as normal unless held_ is set.
  if ((pointerDown_ && pointerInside_) || held_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

glm::vec4 Button::tintColor() const {
  glm::vec4 tint = colors.normalColor;
  switch (currentState()) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      break;
  }
  // A multiplier can push a component past 1: 0.8 times 2 is 1.6, which is cut to 1.
  return glm::clamp(tint * colors.colorMultiplier, 0.0f, 1.0f);
}

}  // namespace ringroad
