#pragma once

#include "platform/core/Component.h"

namespace ringroad {

// An object that belongs to the levels mode only and hides itself in every other mode.
class objfalse : public Component {
  RINGROAD_CLASS(objfalse)

 public:
  static void Reflect(ClassBuilder<objfalse>& reg);

  void Start() override;
};

}  // namespace ringroad
