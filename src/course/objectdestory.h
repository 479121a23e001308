#pragma once

#include "platform/core/Component.h"

namespace ringroad {

// An object that lives a fixed time, such as an effect or a wreck piece.
class objectdestory : public Component {
  RINGROAD_CLASS(objectdestory)

 public:
  static void Reflect(ClassBuilder<objectdestory>& reg);

  int DestoryTime = 0;

  void Start() override;
};

}  // namespace ringroad
