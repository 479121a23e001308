#pragma once

#include "platform/core/Component.h"

namespace ringroad {

// On an overlay panel: while it is up the banner gives way to the medium rectangle.
class bannerhide : public Component {
  RINGROAD_CLASS(bannerhide)

 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ringroad
