#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace ringroad {

// A daily-prize panel: one prize a calendar day, the next of its list on each day the player
// comes back in a row, claimed with its button. The game hears of claims and decides what they
// mean; the panel pays nothing itself.
class DailyRewards : public Component {
  RINGROAD_CLASS(DailyRewards)

 public:
  static void Reflect(ClassBuilder<DailyRewards>& reg);

  using ClaimListener = std::function<void(const std::string& unit, int amount)>;
  static inline ClaimListener onClaimed;
  // Days since 1970 in the player's time zone; tests set another day.
  static inline std::function<long()> today;

  std::vector<int> prizes;
  std::string unit = "coins";
  Ref<Text> prizeText;
  Ref<GameObject> claimButton;

  void OnEnable() override;
  void Claim();

 private:
  long Today() const;
  int DayInRow() const;  // 0 for the first day of a row
};

}  // namespace ringroad
