#include "services/rmanger.h"

namespace ringroad {

void rmanger::Reflect(ClassBuilder<rmanger>&) {}

void rmanger::Start() {
  StartSequence(RequestReviews());
}

Sequence rmanger::RequestReviews() {
  _reviewManager = std::make_unique<ReviewManager>();
  const std::shared_ptr<ReviewRequestOperation> request = _reviewManager->RequestReviewFlow();
  co_await WaitUntil([request] { return request->IsDone(); });
  // A refused request is the service's answer, not the player's concern: no prompt, no retry.
  if (request->error() != ReviewErrorCode::NoError) co_return;
  _playReviewInfo = request->result();
  const std::shared_ptr<ReviewLaunchOperation> launch =
      _reviewManager->LaunchReviewFlow(*_playReviewInfo);
  co_await WaitUntil([launch] { return launch->IsDone(); });
  _playReviewInfo.reset();
}

}  // namespace ringroad
