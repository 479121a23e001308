/*
 * Turns the mouse position and the frame's touches into button flags and clicks. PollInput clears
 * the flags it set last frame, finds the button under each pointer, and carries held presses over
 * to the next frame by finger id. The search goes from RaycastAt, which finds the topmost object,
 * to FindButtonAt, which climbs from there to a button.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ringroad {
namespace {

// An image that is disabled or no raycast target does not block its own object: an enabled button
// beside it still takes the pointer.
bool TakesPointer(const GameObject& object) {
  const auto* image = object.GetComponent<Image>();
  if (image && image->raycastTarget && image->enabled()) return true;
  const auto* button = object.GetComponent<Button>();
  return button && button->enabled();
}

// Walks the active hierarchy in drawing order, keeping the last object hit.
void Raycast(GameObject& object, glm::vec2 canvasPoint, GameObject*& hit) {
  if (!object.activeSelf()) return;
  // A later hit replaces an earlier one. Children are tested even when this rect misses the point,
  // since they may lie outside it.
  if (TakesPointer(object) && RectTransform::RectOf(object).Contains(canvasPoint)) hit = &object;
  for (Transform* child : object.transform().children()) {
    Raycast(child->gameObject(), canvasPoint, hit);
  }
}

}  // namespace

void EventSystem::PollInput() {
  for (const Ref<Button>& ref : marked_) {
    if (Button* button = ref.Get()) button->pointerInside_ = button->pointerDown_ = false;
  }
  marked_.clear();
  auto markInside = [this](Button* button) {
    if (!button) return;
    button->pointerInside_ = true;
    marked_.emplace_back(button);
  };

  markInside(MouseOver());
  std::vector<Press> held;
  std::vector<Ref<Button>> clicked;
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    Button* over = FindButtonAt(touch.position);
    const auto press = std::ranges::find(presses_, touch.fingerId, &Press::fingerId);
    const bool pressing = press != presses_.end();
    switch (touch.phase) {
      case TouchPhase::Began:
        // Only a press that begins over a button is kept, so a finger that slides onto a button
        // later cannot click it.
        if (over) held.push_back({touch.fingerId, over});
        markInside(over);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        // The press stays with its first button while the finger wanders, so sliding off and back
        // before the release still clicks.
        if (pressing) held.push_back(*press);
        markInside(over);
        break;
      case TouchPhase::Ended:
        if (pressing && over && press->button.Get() == over) clicked.emplace_back(over);
        break;
      case TouchPhase::Canceled:
        break;
    }
  }
  // Only presses carried over above survive; ended and cancelled ones drop out here.
  presses_ = std::move(held);
  for (const Press& press : presses_) {
    if (Button* button = press.button.Get()) {
      button->pointerDown_ = true;
      marked_.push_back(press.button);
    }
  }
  // Clicks come last, since what they call may rearrange or destroy the UI.
  for (const Ref<Button>& ref : clicked) {
    // Looked up again for each click, because an earlier one may have destroyed this button.
    if (Button* button = ref.Get()) button->Click();
  }
}

Button* EventSystem::MouseOver() {
  const glm::vec2 mouse = Input::mousePosition();
  const std::uint64_t version = Engine::hierarchyVersion();
  const Button* last = mouseOver_.Get();
  // Disabling the button last found is tested for separately, so a resting mouse lets go of it
  // even if the version stays the same.
  const bool stale = mouse != mouseTestedAt_ || version != mouseTestedVersion_ ||
                     (last && !last->isActiveAndEnabled());
  if (stale) {
    mouseOver_ = FindButtonAt(mouse);
    mouseTestedAt_ = mouse;
    mouseTestedVersion_ = version;
  }
  return mouseOver_.Get();
}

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
  // The same hit passes through all the roots, so a higher canvas overrides whatever a lower one
  // found.
  for (GameObject* root : UiRootsBottomToTop()) Raycast(*root, canvasPoint, hit);
  return hit;
}

Button* EventSystem::FindButtonAt(glm::vec2 windowPoint) {
  for (GameObject* object = RaycastAt(windowPoint); object;) {
    // A disabled button is passed over and the climb goes on, so an icon inside a button, or a
    // disabled button inside an enabled one, hands the press to the ancestor.
    if (auto* button = object->GetComponent<Button>(); button && button->enabled()) return button;
    Transform* parent = object->transform().parent();
    object = parent ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace ringroad
