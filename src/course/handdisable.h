#pragma once

#include "platform/core/Component.h"

namespace ringroad {

// A tutorial hint: shown for a while in the first levels, hidden at once for a player who has
// unlocked past them.
class handdisable : public Component {
  RINGROAD_CLASS(handdisable)

 public:
  static void Reflect(ClassBuilder<handdisable>& reg);

  // Beyond this many unlocked levels the player needs no hint.
  static constexpr int kHintedLevels = 2;

  int time = 0;

  void Start() override;
  void Delay();
};

}  // namespace ringroad
