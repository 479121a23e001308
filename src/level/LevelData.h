#pragma once

#include <tuple>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

namespace ringroad {

// One level index's opponents by the player's vehicle class, where they stand, and how many must
// be knocked out. Template i goes to spawn point i.
struct LevelData {
  std::vector<Prefab> EnemyAICAR;      // player's vehicle index 4 or less
  std::vector<Prefab> EnemyAICARMT;    // 5 to 9
  std::vector<Prefab> EnemyAICARDerb;  // 10 and above
  std::vector<Ref<GameObject>> SwpanPoints;
  std::vector<Ref<GameObject>> SwpanPointsfreemode;
  int enemycount = 0;
  float releaseSpacing = 0;  // seconds between opponents setting off after "Go", in spawn order
  int rammersAtOnce = 0;     // opponents that may ram the player together; 0 for any number
  float hitGrace = 0;        // seconds after an opponent's hit on the player that harm no more

  // The template list of the vehicle class that garage index `vehicle` belongs to.
  const std::vector<Prefab>& TemplatesFor(int vehicle) const {
    return vehicle <= 4 ? EnemyAICAR : vehicle <= 9 ? EnemyAICARMT : EnemyAICARDerb;
  }

  static constexpr std::string_view kRecordName = "LevelData";
  static constexpr auto kFields = std::make_tuple(
      RecordMember<LevelData, std::vector<Prefab>>{"EnemyAICAR", &LevelData::EnemyAICAR},
      RecordMember<LevelData, std::vector<Prefab>>{"EnemyAICARMT", &LevelData::EnemyAICARMT},
      RecordMember<LevelData, std::vector<Prefab>>{"EnemyAICARDerb", &LevelData::EnemyAICARDerb},
      RecordMember<LevelData, std::vector<Ref<GameObject>>>{"SwpanPoints", &LevelData::SwpanPoints},
      RecordMember<LevelData, std::vector<Ref<GameObject>>>{"SwpanPointsfreemode",
                                                            &LevelData::SwpanPointsfreemode},
      RecordMember<LevelData, int>{"enemycount", &LevelData::enemycount},
      RecordMember<LevelData, float>{"releaseSpacing", &LevelData::releaseSpacing},
      RecordMember<LevelData, int>{"rammersAtOnce", &LevelData::rammersAtOnce},
      RecordMember<LevelData, float>{"hitGrace", &LevelData::hitGrace});
};

}  // namespace ringroad
