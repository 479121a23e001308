#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace ringroad {

class MeshRenderer;
class ParticleSystem;
class SkidMarks;

struct DrawItem {
  const MeshRenderer* renderer;
  glm::mat4 model;
};

struct LightView {
  glm::vec3 position{0.0f};   // point lights
  glm::vec3 direction{0.0f};  // directional lights: where the light travels
  glm::vec3 color{0.0f};      // already scaled by intensity
  float range = 0;
};

struct ShadowView {
  glm::mat4 lightViewProjection{1.0f};
  int mapSize = 0;
  float texelSize = 0;  // metres one texel of the map covers
  int taps = 4;         // lookups per shaded pixel
  std::vector<DrawItem> casters;
};

// Everything one frame draws, gathered and culled without touching the GPU, so what the main
// camera would draw can be checked in headless tests too.
struct FrameView {
  static constexpr int kMaxDirectionalLights = 4;
  static constexpr int kMaxPointLights = 8;

  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  bool sky = true;
  glm::vec4 clearColor{0.0f};

  std::vector<DrawItem> opaque;  // inside the frustum and the draw distance, nearest first
  std::vector<DrawItem> faded;   // see-through renderers, the farthest first
  std::vector<LightView> directionalLights;  // the first casts the shadows
  std::vector<LightView> pointLights;        // the nearest reaching into the view
  std::optional<ShadowView> shadow;          // absent when the quality level or the scene has none
  std::vector<const ParticleSystem*> particles;
  std::vector<const SkidMarks*> skidMarks;
};

// Nothing when no camera is enabled.
std::optional<FrameView> BuildFrameView(int width, int height);

}  // namespace ringroad
