#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ringroad {

// A UI object laid out against the reference canvas: anchored at `anchor` of its parent, moved
// by `position` and `size` reference pixels.
template <class Widget>
Widget* UiElement(std::string name, GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                  glm::vec2 size) {
  GameObject* object = GameObject::Create(std::move(name), parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return object->AddComponent<Widget>();
}

// A text filling its parent's rect, as a button's label does.
inline Text* Label(GameObject* parent, std::string text, int fontSize) {
  auto* label = UiElement<Text>("Label", parent, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* rect = label->GetComponent<RectTransform>();
  rect->anchorMin = {0.0f, 0.0f};
  rect->anchorMax = {1.0f, 1.0f};
  label->text = std::move(text);
  label->fontSize = fontSize;
  return label;
}

}  // namespace ringroad
