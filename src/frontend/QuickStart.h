#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/LoadingPanel.h"
#include "platform/ui/Text.h"

namespace ringroad {

// The menu until the full front end arrives: shows the balance and the stored choices, applies
// the first run's sound default and plays a level from the stored choices with one button.
class QuickStart : public Component {
  RINGROAD_CLASS(QuickStart)

 public:
  static void Reflect(ClassBuilder<QuickStart>& reg);

  Ref<Text> coinsText;
  Ref<Text> choiceText;
  Ref<LoadingPanel> loadingPanel;

  void Start() override;
  void Play();
};

}  // namespace ringroad
