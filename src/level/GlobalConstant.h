#pragma once

namespace ringroad {

// Requests carried from the menu or a rewarded video into the level scene; they live as long as
// the application and are never stored.
class GlobalConstant {
 public:
  static inline bool SkipLevel = false;
  // Which feature asked for the rewarded video being shown: 1 garage coins, 2 double reward,
  // 3 garage vehicle unlock, 4 level-selection skip, 5 in-level skip, 6 skip after failure,
  // 7 the store's selected coin reward.
  static inline int watchvideo = 0;
  static constexpr int kGarageCoinsRoute = 1;
  static constexpr int kDoubleRewardRoute = 2;
  static constexpr int kGarageUnlockRoute = 3;
  static constexpr int kLevelSelectionSkipRoute = 4;
  static constexpr int kSkipLevelRoute = 5;
  static constexpr int kSkipAfterFailureRoute = 6;
  // The store's coin rewards, paid by a watched video as a player would expect.
  static constexpr int kStoreRewardRoute = 7;

  static void Register();
};

}  // namespace ringroad
