#pragma once

#include "platform/core/Component.h"
#include "platform/ui/ClickEvent.h"

namespace ringroad {

// A clickable area: its object's rect. A button that is not interactable ignores clicks but still
// takes the pointer.
class Button : public Component {
  RINGROAD_CLASS(Button)

  static void Reflect(ClassBuilder<Button>& reg);

  bool interactable = true;
  ClickEvent onClick;

  // A press released over the button; runs onClick when interactable, active and enabled.
  void Click();
};

}  // namespace ringroad
