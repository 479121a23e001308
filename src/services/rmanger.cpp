#include "services/rmanger.h"

namespace ringroad {

void rmanger::Reflect(ClassBuilder<rmanger>&) {}

void rmanger::Start() {
  StartSequence(RequestReviews());
}

Sequence rmanger::RequestReviews() {
  _reviewManager = std::make_unique<ReviewManager>();
  const std::shared_ptr<ReviewRequestOperation> request = _reviewManager->RequestReviewFlow();
  // Awaiters held by name: g++ 12 may destroy a temporary awaiter twice across a suspension.
  WaitUntil requested([request] { return request->IsDone(); });
  co_await requested;
  // A refused request is the service's answer, not the player's concern: no prompt, no retry.
  if (request->error() != ReviewErrorCode::NoError) co_return;
  _playReviewInfo = request->result();
  const std::shared_ptr<ReviewLaunchOperation> launch =
      _reviewManager->LaunchReviewFlow(*_playReviewInfo);
  WaitUntil launched([launch] { return launch->IsDone(); });
  co_await launched;
  _playReviewInfo.reset();
}

}  // namespace ringroad
