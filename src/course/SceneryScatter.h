#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"

namespace ringroad {

// Dresses the land beyond a level's walls: pieces of the scenery kit strewn by a seed of its own
// between a clear rectangle round the course and an outer one, each turned at random, so the
// driving line stays clear and every run looks the same.
class SceneryScatter : public Component {
  RINGROAD_CLASS(SceneryScatter)

 public:
  static void Reflect(ClassBuilder<SceneryScatter>& reg);
  // Bounds applied where read.
  static constexpr int kMostPieces = 400;
  static constexpr float kMostReach = 2000;

  std::vector<Prefab> pieces;
  glm::vec2 clear{100, 100};  // half sizes of the rectangle kept free, metres
  glm::vec2 reach{160, 160};  // half sizes of the rectangle strewn up to
  int count = 60;
  int seed = 1;

  void Awake() override;
};

}  // namespace ringroad
