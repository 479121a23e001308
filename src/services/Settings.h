#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace ringroad {

// The menu's settings panel: steps the graphics quality through its three levels and turns the
// sound on or off, storing each choice the moment it is made.
class Settings : public Component {
  RINGROAD_CLASS(Settings)

 public:
  static void Reflect(ClassBuilder<Settings>& reg);

  Ref<GameObject> next;  // arrow to the next higher level
  Ref<GameObject> back;  // arrow to the next lower level
  Ref<GameObject> soundon;
  Ref<GameObject> soundoff;
  std::vector<Ref<GameObject>> qyality;  // label of each quality level
  int i = 0;                             // the selected quality level

  void Start() override;
  void right();
  void left();
  void SetSound(int sound);
  void Back();

 private:
  // Whether `level` names one of the labels, so stepping from it has a label to hide.
  bool IsLabelled(int level) const;
  void ShowLabel(int level, bool shown);
  void Apply(int level);
};

}  // namespace ringroad
