#include "course/WorldHealthBar.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace ringroad {
namespace {

// Nearer than this the bar shrinks with the distance, so it never looks bigger on screen than it
// does here; nearer still it shrinks away to nothing rather than fill the view.
constexpr float kCappedDistance = 14;
constexpr float kGoneDistance = 3;
constexpr float kVanishing = 3;  // metres over which it shrinks away

}  // namespace

void WorldHealthBar::Reflect(ClassBuilder<WorldHealthBar>& reg) {
  reg.Field("health", &WorldHealthBar::health);
  reg.Field("fill", &WorldHealthBar::fill);
  reg.Field("width", &WorldHealthBar::width);
}

void WorldHealthBar::LateUpdate() {
  if (Camera* camera = Camera::main()) {
    transform().SetRotation(camera->transform().rotation());
    const float distance = glm::distance(camera->transform().position(), transform().position());
    const float capped = std::min(distance / kCappedDistance, 1.0f);
    const float shown = std::clamp((distance - kGoneDistance) / kVanishing, 0.0f, 1.0f);
    transform().SetLocalScale(Vector3(capped * shown));
  }
  if (!health || !fill) return;
  const float amount = health->fillAmount();
  Transform& shown = fill->transform();
  Vector3 scale = shown.localScale();
  scale.x = std::max(amount, 0.001f);
  shown.SetLocalScale(scale);
  Vector3 position = shown.localPosition();
  position.x = -0.5f * width * (1 - amount);
  shown.SetLocalPosition(position);
}

}  // namespace ringroad
