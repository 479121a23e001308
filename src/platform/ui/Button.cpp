#include "platform/ui/Button.h"

namespace ringroad {

void Button::Reflect(ClassBuilder<Button>& reg) {
  reg.Field("interactable", &Button::interactable);
  reg.Method("Click", &Button::Click);
}

void Button::Click() {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace ringroad
