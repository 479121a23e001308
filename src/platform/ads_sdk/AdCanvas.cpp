#include "platform/ads_sdk/AdCanvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ringroad {
namespace {

GameObject* Root() {
  static Ref<GameObject> root;
  if (!root) {
    GameObject* canvas = GameObject::Create("AdsCanvas");
    DontDestroyOnLoad(canvas);
    canvas->AddComponent<Canvas>()->sortingOrder = AdCanvas::kSortingOrder;
    root = canvas;
  }
  return root.Get();
}

}  // namespace

GameObject* AdCanvas::Place(std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                            glm::vec2 position, GameObject* parent, glm::vec2 size) {
  GameObject* object = GameObject::Create(std::move(name), parent ? parent : Root());
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->pivot = (anchorMin + anchorMax) * 0.5f;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return object;
}

Text* AdCanvas::AddText(GameObject* parent, std::string name, std::string text, int fontSize,
                        glm::vec2 anchor, glm::vec2 size, glm::vec4 color) {
  GameObject* object = Place(std::move(name), anchor, anchor, {0.0f, 0.0f}, parent, size);
  auto* label = object->AddComponent<Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->color = color;
  return label;
}

}  // namespace ringroad
