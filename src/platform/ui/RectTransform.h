#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiHolders.h"

namespace ringroad {

// Where a UI object sits inside its parent's rect, in reference pixels: its corners follow the
// anchors (fractions of the parent), widened by sizeDelta and moved so that the pivot lands
// anchoredPosition away from the anchors' pivot point.
class RectTransform : public Component {
  RINGROAD_CLASS(RectTransform)

  RectTransform() { UiHolders::Add(this); }
  ~RectTransform() override { UiHolders::Remove(this); }

  static void Reflect(ClassBuilder<RectTransform>& reg);

  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  Rect RectIn(const Rect& parent) const;

  // An object's rect on the canvas; one without a RectTransform fills its parent's rect, and the
  // roots' parent is the whole canvas.
  static Rect RectOf(const GameObject& object);
};

}  // namespace ringroad
