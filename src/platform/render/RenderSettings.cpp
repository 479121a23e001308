#include "platform/render/RenderSettings.h"

namespace ringroad {
namespace {

// A clear day: blue overhead fading to haze at the horizon, brown earth below.
struct Look {
  bool fog = false;
  glm::vec4 fogColor{0.7f, 0.78f, 0.86f, 1.0f};
  float fogStartDistance = 50;
  float fogEndDistance = 300;
  glm::vec4 skyTopColor{0.25f, 0.45f, 0.8f, 1.0f};
  glm::vec4 skyHorizonColor{0.7f, 0.8f, 0.9f, 1.0f};
  glm::vec4 skyBottomColor{0.35f, 0.33f, 0.3f, 1.0f};
  // Cool sky light, strong enough that shade keeps about 45% of sunlit brightness.
  glm::vec4 ambientLight{0.37f, 0.4f, 0.46f, 1.0f};
};

}  // namespace

bool RenderSettings::fog = Look{}.fog;
glm::vec4 RenderSettings::fogColor = Look{}.fogColor;
float RenderSettings::fogStartDistance = Look{}.fogStartDistance;
float RenderSettings::fogEndDistance = Look{}.fogEndDistance;
glm::vec4 RenderSettings::skyTopColor = Look{}.skyTopColor;
glm::vec4 RenderSettings::skyHorizonColor = Look{}.skyHorizonColor;
glm::vec4 RenderSettings::skyBottomColor = Look{}.skyBottomColor;
glm::vec4 RenderSettings::ambientLight = Look{}.ambientLight;

void RenderSettings::Reset() {
  const Look look;
  fog = look.fog;
  fogColor = look.fogColor;
  fogStartDistance = look.fogStartDistance;
  fogEndDistance = look.fogEndDistance;
  skyTopColor = look.skyTopColor;
  skyHorizonColor = look.skyHorizonColor;
  skyBottomColor = look.skyBottomColor;
  ambientLight = look.ambientLight;
}

}  // namespace ringroad
