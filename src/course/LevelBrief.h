#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ringroad {

class objective;

// A level's layout tells the shared objective banner what this level asks of the player and
// where its health pickups lie, so one level scene serves fifteen different levels.
class LevelBrief : public Component {
  RINGROAD_CLASS(LevelBrief)

 public:
  static void Reflect(ClassBuilder<LevelBrief>& reg);

  Ref<objective> banner;
  std::string goal;                           // empty keeps the banner's own words
  std::vector<Ref<GameObject>> healthPoints;  // empty keeps the banner's own points

  void Awake() override;
};

}  // namespace ringroad
