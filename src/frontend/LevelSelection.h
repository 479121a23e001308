#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace ringroad {

// The level-selection panel: one button per level of the mode, open up to the highest level
// reached, a skip to the first locked level for a rewarded video, and the start of the level.
class LevelSelection : public Component {
  RINGROAD_CLASS(LevelSelection)

 public:
  static void Reflect(ClassBuilder<LevelSelection>& reg);

  Ref<GameObject> vehicleSelectionPanel;
  Ref<GameObject> loadingPanel;
  std::vector<Ref<Button>> levelButtons;
  std::vector<Ref<GameObject>> Skipbtn;
  Ref<GameObject> Adscaller;
  Ref<GameObject> promopanel;
  int tempno = 0;

  void OnEnable() override;

  void SelectLevel(int i);
  void wait123();
  void Back();
  void SkipLevelSelection(int i);
  void SkipLevelSelectionDone();
  void UnlockAllLevels();
  void UnlockAllLevelsDone();
  void ButtonsAnim();

 private:
  Sequence PopIn();
};

}  // namespace ringroad
