#pragma once

#include <vector>

#include "level/LevelData.h"
#include "level/LevelRecords.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

namespace ringroad {

// The objective banner that opens a level: when its time is over it hands over the driving
// controls and populates the level with the opponents and health pickups of the level's record.
class objective : public Component, public LevelRecords {
  RINGROAD_CLASS(objective)

 public:
  static void Reflect(ClassBuilder<objective>& reg);

  float time = 3;
  Ref<GameObject> controls;
  std::vector<Ref<GameObject>> text;  // 0 for free roam, 1 for every other mode
  Prefab Heart;
  std::vector<Ref<GameObject>> healthbarpoints;
  std::vector<Ref<GameObject>> HealthPointsfreemode;
  std::vector<LevelData> leveldata;  // by level index

  const std::vector<LevelData>& records() const override { return leveldata; }

  void Start() override;
  void wait();
  void wait1();
};

}  // namespace ringroad
