/*
 * Runs the two steps of a review flow: a request that yields a token, then a launch that may open
 * the dialog. Both return operations whose IsDone is to be polled, the first decided by the real
 * clock and the second by the dialog. The counters are static, so all managers share one quota.
 */
#include "platform/review/ReviewManager.h"

#include "platform/device/Device.h"
#include "platform/review/ReviewDialog.h"
#include "platform/time/Time.h"

namespace ringroad {

bool ReviewRequestOperation::IsDone() const {
  // The outcome is fixed when the request is made; only its completion waits for the clock.
  return Time::realtimeSinceStartup >= doneAt_;
}

bool ReviewLaunchOperation::IsDone() const {
  // A dialog can be destroyed without passing through Close, so a dead reference also counts as
  // done, and it is tested before it is followed.
  return !dialog_.alive() || dialog_->closed();
}

std::shared_ptr<ReviewRequestOperation> ReviewManager::RequestReviewFlow() {
  const double doneAt = Time::realtimeSinceStartup + kRequestSeconds;
  if (!Device::IsNetworkReachable()) {
    return std::make_shared<ReviewRequestOperation>(doneAt, ReviewErrorCode::NetworkError,
                                                    std::nullopt);
  }
  // Counting up first makes the first serial 1, which leaves 0 to mean no permission.
  return std::make_shared<ReviewRequestOperation>(doneAt, ReviewErrorCode::NoError,
                                                  ReviewInfo{++lastSerial_});
}

std::shared_ptr<ReviewLaunchOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
  // Past the quota the flow completes as if shown, so the game cannot tell either way.
  if (info.serial == 0 || promptsShown_ >= kPromptsPerRun) {
    return std::make_shared<ReviewLaunchOperation>(Ref<ReviewDialog>());
  }
  ++promptsShown_;
  return std::make_shared<ReviewLaunchOperation>(ReviewDialog::Open());
}

void ReviewManager::Reset() {
  promptsShown_ = 0;
  lastSerial_ = 0;
}

}  // namespace ringroad
