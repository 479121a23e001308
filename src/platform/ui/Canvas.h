#pragma once

#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/ui/UiHolders.h"

namespace ringroad {

class GameObject;

// Marks a root of UI with the layer it draws in: higher orders draw (and take the pointer) above
// lower ones, whatever order their objects were made in. Roots without one are at order 0.
class Canvas : public Component {
  RINGROAD_CLASS(Canvas)

  Canvas() { UiHolders::Add(this); }
  ~Canvas() override { UiHolders::Remove(this); }

  int sortingOrder = 0;

  static void Reflect(ClassBuilder<Canvas>& reg);
};

// The roots of the scene's UI (those holding any UI component) from the bottom of the UI to its
// top: by sorting order, then in the order they were made. Kept between calls, and gathered
// again only when the scene's tree or a root's sorting order has changed.
const std::vector<GameObject*>& UiRootsBottomToTop();

}  // namespace ringroad
