/*
 * Works out canvas rects from the root down: RectOf climbs to the whole canvas first, then each
 * RectTransform on the way back places its object with RectIn. Nothing is cached, so a changed
 * field shows in the next call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasScaler.h"

namespace ringroad {

void RectTransform::Reflect(ClassBuilder<RectTransform>& reg) {
  reg.Field("anchorMin", &RectTransform::anchorMin);
  reg.Field("anchorMax", &RectTransform::anchorMax);
  reg.Field("pivot", &RectTransform::pivot);
  reg.Field("anchoredPosition", &RectTransform::anchoredPosition);
  reg.Field("sizeDelta", &RectTransform::sizeDelta);
}

Rect RectTransform::RectIn(const Rect& parent) const {
  const glm::vec2 anchorLow = parent.min + parent.size * anchorMin;
  const glm::vec2 anchorSpan = parent.size * (anchorMax - anchorMin);
  const glm::vec2 size = anchorSpan + sizeDelta;
  // With the default fields in a 1280x720 parent at the origin, the span is 0 and the pivot point
  // (640, 360); at scale 1 the 100x100 rect then starts at (590, 310).
  const glm::vec2 pivotPoint = anchorLow + anchorSpan * pivot + anchoredPosition;
  // A scaled widget grows or shrinks about its pivot, as a popping number does.
  const glm::vec2 scaled = size * glm::vec2(transform().localScale());
  return {pivotPoint - scaled * pivot, scaled};
}

Rect RectTransform::RectOf(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  const Rect parentRect =
      parent ? RectOf(parent->gameObject()) : Rect{glm::vec2(0.0f), CanvasScaler::canvasSize()};
  const auto* layout = object.GetComponent<RectTransform>();
  return layout ? layout->RectIn(parentRect) : parentRect;
}

}  // namespace ringroad
