#pragma once

#include <memory>
#include <optional>

#include "platform/core/Ref.h"

namespace ringroad {

class ReviewDialog;

enum class ReviewErrorCode { NoError, NetworkError };

// The review service's permission to show one rating prompt, handed out by a request.
struct ReviewInfo {
  int serial = 0;  // 0 is no permission at all
};

// A request for a review flow: done a moment after it was made, as a round trip to the store
// would be, with a token or an error.
class ReviewRequestOperation {
 public:
  ReviewRequestOperation(double doneAt, ReviewErrorCode error, std::optional<ReviewInfo> result)
      : doneAt_(doneAt), error_(error), result_(result) {}
  bool IsDone() const;
  ReviewErrorCode error() const { return error_; }
  std::optional<ReviewInfo> result() const { return result_; }

 private:
  double doneAt_;
  ReviewErrorCode error_;
  std::optional<ReviewInfo> result_;
};

// A launched review flow: done once its dialog is closed, or at once when none was shown. What
// the player chose stays with the service.
class ReviewLaunchOperation {
 public:
  explicit ReviewLaunchOperation(Ref<ReviewDialog> dialog) : dialog_(dialog) {}
  bool IsDone() const;

 private:
  Ref<ReviewDialog> dialog_;
};

// The client of the in-app review service. The service shows at most one prompt a run, however
// often it is asked; a request fails while the device has no network.
class ReviewManager {
 public:
  static constexpr int kPromptsPerRun = 1;
  static constexpr double kRequestSeconds = 0.3;

  std::shared_ptr<ReviewRequestOperation> RequestReviewFlow();
  std::shared_ptr<ReviewLaunchOperation> LaunchReviewFlow(const ReviewInfo& info);

  static int promptsShown() { return promptsShown_; }
  static void Reset();

 private:
  static inline int promptsShown_ = 0;
  static inline int lastSerial_ = 0;
};

}  // namespace ringroad
