#pragma once

namespace ringroad {

// Where an earned rewarded video is paid: both networks call Pay, and the game points it at its
// reward routing when it registers its classes, so the ads never reach up into the front end.
class RewardedAdPayout {
 public:
  using Payout = void (*)();
  static void Set(Payout payout) { payout_ = payout; }
  static void Pay() {
    if (payout_) payout_();
  }

 private:
  static inline Payout payout_ = nullptr;
};

}  // namespace ringroad
