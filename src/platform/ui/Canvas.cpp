#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Engine.h"

namespace ringroad {
namespace {

int SortingOrder(const GameObject& root) {
  const Canvas* canvas = root.GetComponent<Canvas>();
  return canvas ? canvas->sortingOrder : 0;
}

struct UiRoots {
  std::uint64_t hierarchyVersion = 0;
  std::vector<GameObject*> bottomToTop;
  std::vector<int> orders;  // each root's sorting order when they were sorted

  bool Current() const {
    if (hierarchyVersion != Engine::hierarchyVersion()) return false;
    for (std::size_t i = 0; i < bottomToTop.size(); ++i) {
      if (SortingOrder(*bottomToTop[i]) != orders[i]) return false;
    }
    return true;
  }

  void Gather() {
    hierarchyVersion = Engine::hierarchyVersion();
    bottomToTop.clear();
    // Laid-out widgets make a tree UI; an Image or Text on a 3D object, such as a vehicle's health
    // in the world, is a value holder the screen never draws.
    for (const Component* holder : UiHolders::All()) {
      bottomToTop.push_back(&holder->transform().root()->gameObject());
    }
    // In the order the roots were made, with each once, before their layers order them.
    std::ranges::sort(bottomToTop, {}, &GameObject::creationNumber);
    const auto repeats = std::ranges::unique(bottomToTop);
    bottomToTop.erase(repeats.begin(), repeats.end());
    std::ranges::stable_sort(bottomToTop, {},
                             [](const GameObject* root) { return SortingOrder(*root); });
    orders.clear();
    for (const GameObject* root : bottomToTop) orders.push_back(SortingOrder(*root));
  }
};

}  // namespace

void Canvas::Reflect(ClassBuilder<Canvas>& reg) {
  reg.Field("sortingOrder", &Canvas::sortingOrder);
}

const std::vector<GameObject*>& UiRootsBottomToTop() {
  static UiRoots roots;
  if (!roots.Current()) roots.Gather();
  return roots.bottomToTop;
}

}  // namespace ringroad
