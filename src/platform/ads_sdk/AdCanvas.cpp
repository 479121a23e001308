/*
 * Builds UI objects and texts for the ads on one shared overlay canvas, created at first use and
 * again if the reference to it has become empty. AddText goes through Place, which falls back to
 * that canvas when no parent is given.
 */
#include "platform/ads_sdk/AdCanvas.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"

namespace ringroad {
namespace {

GameObject* Root() {
  static Ref<GameObject> root;
  if (!root) root = CreateOverlayCanvas("AdsCanvas", AdCanvas::kSortingOrder);
  return root.Get();
}

}  // namespace

GameObject* AdCanvas::Place(std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                            glm::vec2 position, GameObject* parent, glm::vec2 size) {
  GameObject* object =
      PlaceUi(std::move(name), parent ? parent : Root(), anchorMin, anchorMax, position, size);
  // The view's own corner goes to the anchor, so a banner sits flush with its edge.
  object->GetComponent<RectTransform>()->pivot = (anchorMin + anchorMax) * 0.5f;
  return object;
}

// The one anchor serves as both minimum and maximum, so the text box does not stretch with its
// parent.
Text* AdCanvas::AddText(GameObject* parent, std::string name, std::string text, int fontSize,
                        glm::vec2 anchor, glm::vec2 size, glm::vec4 color) {
  return AddUiText(Place(std::move(name), anchor, anchor, {0.0f, 0.0f}, parent, size),
                   std::move(text), fontSize, color);
}

}  // namespace ringroad
