#include "course/WorldHealthBar.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace ringroad {

void WorldHealthBar::Reflect(ClassBuilder<WorldHealthBar>& reg) {
  reg.Field("health", &WorldHealthBar::health);
  reg.Field("fill", &WorldHealthBar::fill);
  reg.Field("width", &WorldHealthBar::width);
}

void WorldHealthBar::LateUpdate() {
  if (Camera* camera = Camera::main()) transform().SetRotation(camera->transform().rotation());
  if (!health || !fill) return;
  const float amount = health->fillAmount();
  Transform& shown = fill->transform();
  shown.localScale.x = std::max(amount, 0.001f);
  shown.localPosition.x = -0.5f * width * (1 - amount);
}

}  // namespace ringroad
