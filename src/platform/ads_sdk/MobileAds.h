#pragma once

#include <functional>

namespace ringroad {

struct InitializationStatus {};

// The ads SDK's entry points: initialisation, answered on the main loop, and the executor that
// moves work from an ad callback onto the main loop's next frame.
class MobileAds {
 public:
  static void Initialize(std::function<void(const InitializationStatus&)> completed);
  static int initializeCount() { return initializeCount_; }

 private:
  static inline int initializeCount_ = 0;
};

class MobileAdsEventExecutor {
 public:
  static void ExecuteInUpdate(std::function<void()> action);
};

}  // namespace ringroad
