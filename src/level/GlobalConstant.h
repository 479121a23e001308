#pragma once

namespace ringroad {

// Requests carried from the menu or a rewarded video into the level scene; they live as long as
// the application and are never stored.
class GlobalConstant {
 public:
  static inline bool SkipLevel = false;
  // Which feature asked for the rewarded video being shown: 1 garage coins, 2 double reward,
  // 3 garage vehicle unlock, 4 level-selection skip, 5 in-level skip, 6 skip after failure.
  static inline int watchvideo = 0;
  static constexpr int kDoubleRewardRoute = 2;
  static constexpr int kSkipLevelRoute = 5;
  static constexpr int kSkipAfterFailureRoute = 6;

  static void Register();
};

}  // namespace ringroad
