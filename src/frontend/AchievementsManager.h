#pragma once

#include <tuple>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ringroad {

// One achievement as the panel shows it, and what claiming it pays.
struct Achievements {
  Ref<GameObject> claimButton;
  Ref<GameObject> claimedImage;
  Ref<GameObject> tick;
  int reward = 0;

  static constexpr std::string_view kRecordName = "Achievements";
  static constexpr auto kFields = std::make_tuple(
      RecordMember<Achievements, Ref<GameObject>>{"claimButton", &Achievements::claimButton},
      RecordMember<Achievements, Ref<GameObject>>{"claimedImage", &Achievements::claimedImage},
      RecordMember<Achievements, Ref<GameObject>>{"tick", &Achievements::tick},
      RecordMember<Achievements, int>{"reward", &Achievements::reward});
};

// The achievements panel: each available achievement can be claimed once for its coins, and a
// marker says while one waits.
class AchievementsManager : public Component {
  RINGROAD_CLASS(AchievementsManager)

 public:
  static void Reflect(ClassBuilder<AchievementsManager>& reg);

  std::vector<Achievements> achievements;
  Ref<GameObject> notification;
  bool canNotify = false;

  void OnEnable() override;
  void ClaimAchievement(int i);
};

}  // namespace ringroad
