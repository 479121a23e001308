/*
 * Builds UI objects in code: a root canvas, objects placed under a parent, and their text. The
 * root gets no RectTransform, so its children are anchored to the whole canvas.
 */
#include "platform/ui/UiBuild.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ringroad {

GameObject* CreateOverlayCanvas(std::string name, int sortingOrder) {
  GameObject* root = GameObject::Create(std::move(name));
  DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return root;
}

GameObject* PlaceUi(std::string name, GameObject* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    glm::vec2 position, glm::vec2 size) {
  GameObject* object = GameObject::Create(std::move(name), parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->anchoredPosition = position;
  // Added to the anchors' span: with anchors 0 to 1 and position 0, a size of -40 leaves a margin
  // of 20 on each side.
  rect->sizeDelta = size;
  return object;
}

Text* AddUiText(GameObject* object, std::string text, int fontSize, glm::vec4 color) {
  auto* label = object->AddComponent<Text>();
  label->text = std::move(text);
  // Stored as given; shownFontSize clamps it when it is read.
  label->fontSize = fontSize;
  label->color = color;
  return label;
}

}  // namespace ringroad
