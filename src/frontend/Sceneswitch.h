#pragma once

#include "platform/core/Component.h"

namespace ringroad {

// The loader scene's one behaviour: starts the analytics service, then after a pause loads the
// menu scene.
class Sceneswitch : public Component {
  RINGROAD_CLASS(Sceneswitch)

 public:
  static void Reflect(ClassBuilder<Sceneswitch>& reg);

  int time = 2;  // seconds before the menu is loaded

  void Start() override;
  void LoadScene();
};

}  // namespace ringroad
