#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace ringroad {

// Lets a keyboard hold the on-screen drive buttons, so keys and fingers press the same controls.
class TorkButtons : public Component {
  RINGROAD_CLASS(TorkButtons)

 public:
  static void Reflect(ClassBuilder<TorkButtons>& reg);

  Ref<Button> raceButton;
  Ref<Button> brakeButton;
  Ref<Button> leftButton;
  Ref<Button> rightButton;
  Ref<Button> nitroButton;

  void Update() override;
};

}  // namespace ringroad
