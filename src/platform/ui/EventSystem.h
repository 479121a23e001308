#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace ringroad {

class Button;
class GameObject;

// Which UI object the pointer is over, and what the pointer does to buttons. The pointer meets
// active images that are raycast targets and active, enabled buttons; the last one in hierarchy
// order is drawn on top and wins.
//
// Added to the engine right after the InputSystem, its input step runs each frame once the
// frame's touches are known and before any Update: a press (the mouse button or a finger) that
// begins over a button and ends over the same button clicks it, the mouse and every finger
// highlight the button they are over, and a held press shows its button pressed. Hit-testing
// walks the UI, so a resting mouse is tested again only once the UI's tree changes.
class EventSystem : public EngineSystem {
 public:
  void PollInput() override;

  // The mouse or any touch lies over the UI.
  static bool IsPointerOverGameObject();
  // The topmost UI object at a window point, or null.
  static GameObject* RaycastAt(glm::vec2 windowPoint);
  // The button that a press at a window point reaches: the topmost object's own or nearest
  // ancestor's; null when nothing, or something that is not a button, is on top.
  static Button* FindButtonAt(glm::vec2 windowPoint);

 private:
  struct Press {
    int fingerId;
    Ref<Button> button;
  };

  // The button under the mouse, tested again when the mouse or the UI's tree moved.
  Button* MouseOver();

  std::vector<Press> presses_;
  Ref<Button> mouseOver_;
  glm::vec2 mouseTestedAt_{0.0f};
  std::uint64_t mouseTestedVersion_ = 0;  // the hierarchy version of that test; 0 before any
  std::vector<Ref<Button>> marked_;       // buttons whose pointer flags were set last frame
};

}  // namespace ringroad
