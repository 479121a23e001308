#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"

namespace ringroad {

// Shows a scene load's progress as the fill of the Image on its object.
class LoadingBar : public Component {
  RINGROAD_CLASS(LoadingBar)

  std::shared_ptr<AsyncOperation> operation;

  void Update() override;
};

}  // namespace ringroad
