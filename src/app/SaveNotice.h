#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace ringroad {

// Tells the player over every screen, for as long as it lasts, that progress cannot be saved, and
// has the store try again every frame it shows. Lives across scene loads.
class SaveNotice : public Component {
  RINGROAD_CLASS(SaveNotice)

 public:
  static void Reflect(ClassBuilder<SaveNotice>& reg);
  // Builds the notice's canvas, hidden while progress saves.
  static SaveNotice* Create();

  Ref<GameObject> panel;
  Ref<Text> message;

  void Update() override;

 private:
  std::string shownProblem_;
};

}  // namespace ringroad
