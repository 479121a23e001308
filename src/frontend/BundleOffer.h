#pragma once

#include <string>

#include "platform/core/Component.h"

namespace ringroad {

// A bundle control: it opens the store's purchase confirmation, and a confirmed purchase grants
// the bundle.
class BundleOffer : public Component {
  RINGROAD_CLASS(BundleOffer)

 public:
  static void Reflect(ClassBuilder<BundleOffer>& reg);

  std::string product;
  std::string price;
  std::string grant;  // the Data grant a purchase calls, by name

  void Awake() override;
  void Buy();
};

}  // namespace ringroad
