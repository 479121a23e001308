#pragma once

#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/review/ReviewManager.h"

namespace ringroad {

// Asks the platform's review service for its rating prompt once, when its object first becomes
// active; whether a prompt shows is the service's choice, and nothing comes back.
class rmanger : public Component {
  RINGROAD_CLASS(rmanger)

 public:
  static void Reflect(ClassBuilder<rmanger>& reg);

  std::unique_ptr<ReviewManager> _reviewManager;
  std::optional<ReviewInfo> _playReviewInfo;

  void Start() override;

 private:
  Sequence RequestReviews();
};

}  // namespace ringroad
