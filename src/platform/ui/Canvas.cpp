#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace ringroad {

void Canvas::Reflect(ClassBuilder<Canvas>& reg) {
  reg.Field("sortingOrder", &Canvas::sortingOrder);
}

std::vector<GameObject*> UiRootsBottomToTop() {
  std::vector<GameObject*> roots;
  for (const auto& object : Engine::Instance().objects()) {
    if (!object->transform().parent()) roots.push_back(object.get());
  }
  auto order = [](const GameObject* root) {
    const Canvas* canvas = root->GetComponent<Canvas>();
    return canvas ? canvas->sortingOrder : 0;
  };
  std::stable_sort(roots.begin(), roots.end(), [&order](const GameObject* a, const GameObject* b) {
    return order(a) < order(b);
  });
  return roots;
}

}  // namespace ringroad
