#pragma once

#include <glm/vec2.hpp>

namespace ringroad {

class Button;
class GameObject;

// Which UI object the pointer is over. The pointer meets active images that are raycast targets
// and active, enabled buttons; the last one in hierarchy order is drawn on top and wins.
class EventSystem {
 public:
  // The mouse or any touch lies over the UI.
  static bool IsPointerOverGameObject();
  // The topmost UI object at a window point, or null.
  static GameObject* RaycastAt(glm::vec2 windowPoint);
  // The button that a press at a window point reaches: the topmost object's own or nearest
  // ancestor's; null when nothing, or something that is not a button, is on top.
  static Button* FindButtonAt(glm::vec2 windowPoint);
};

}  // namespace ringroad
