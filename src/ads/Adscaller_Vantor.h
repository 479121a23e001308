#pragma once

#include "platform/core/Component.h"

namespace ringroad {

// Asks for an interstitial when its object is enabled: the mediator's first, the second
// network's when the mediator had none. A missing network is one error-log line, nothing more.
class Adscaller_Vantor : public Component {
  RINGROAD_CLASS(Adscaller_Vantor)

 public:
  static void Reflect(ClassBuilder<Adscaller_Vantor>& reg);

  void OnEnable() override;

  void AdmobInterstitail();
  void SecondNetworkInterstitail();
};

}  // namespace ringroad
