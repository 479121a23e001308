#pragma once

#include <glm/vec4.hpp>

namespace ringroad {

// The look of the world as a whole: sky gradient, ambient light and linear distance fog. Scenes
// set these as they load.
class RenderSettings {
 public:
  static bool fog;
  static glm::vec4 fogColor;
  static float fogStartDistance;
  static float fogEndDistance;

  static glm::vec4 skyTopColor;
  static glm::vec4 skyHorizonColor;
  static glm::vec4 skyBottomColor;

  static glm::vec4 ambientLight;

  // Back to the look every scene starts from.
  static void Reset();
};

}  // namespace ringroad
