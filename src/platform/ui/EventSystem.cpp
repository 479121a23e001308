#include "platform/ui/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ringroad {
namespace {

bool TakesPointer(const GameObject& object) {
  const auto* image = object.GetComponent<Image>();
  if (image && image->raycastTarget && image->enabled()) return true;
  const auto* button = object.GetComponent<Button>();
  return button && button->enabled();
}

// Walks the active hierarchy in drawing order, keeping the last object hit.
void Raycast(GameObject& object, glm::vec2 canvasPoint, GameObject*& hit) {
  if (!object.activeSelf()) return;
  if (TakesPointer(object) && RectTransform::RectOf(object).Contains(canvasPoint)) hit = &object;
  for (Transform* child : object.transform().children()) {
    Raycast(child->gameObject(), canvasPoint, hit);
  }
}

}  // namespace

bool EventSystem::IsPointerOverGameObject() {
  if (RaycastAt(Input::mousePosition())) return true;
  for (int i = 0; i < Input::touchCount(); ++i) {
    if (RaycastAt(Input::GetTouch(i).position)) return true;
  }
  return false;
}

GameObject* EventSystem::RaycastAt(glm::vec2 windowPoint) {
  const glm::vec2 canvasPoint = CanvasScaler::ScreenToCanvas(windowPoint);
  GameObject* hit = nullptr;
  for (const auto& object : Engine::Instance().objects()) {
    if (!object->transform().parent()) Raycast(*object, canvasPoint, hit);
  }
  return hit;
}

Button* EventSystem::FindButtonAt(glm::vec2 windowPoint) {
  for (GameObject* object = RaycastAt(windowPoint); object;) {
    if (auto* button = object->GetComponent<Button>(); button && button->enabled()) return button;
    Transform* parent = object->transform().parent();
    object = parent ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace ringroad
