#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace ringroad {

// Shows an opponent's health over it in the world: the fill mesh shrinks towards the bar's left
// end with the health image's fill, and the bar turns to face the camera, keeping a capped size
// on screen and shrinking away right by the camera.
class WorldHealthBar : public Component {
  RINGROAD_CLASS(WorldHealthBar)

 public:
  static void Reflect(ClassBuilder<WorldHealthBar>& reg);

  Ref<Image> health;     // the image whose fill is the health
  Ref<GameObject> fill;  // the mesh drawn at the fill's length
  float width = 1.9f;    // of the full fill, in metres

  void LateUpdate() override;
};

}  // namespace ringroad
