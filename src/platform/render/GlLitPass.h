#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "platform/render/GlProgram.h"

namespace ringroad {

class GlMeshCache;
struct FrameView;

// The opaque meshes with flat faces: ambient light, the directional lights (the first with its
// shadow map), the point lights, emission and distance fog.
class GlLitPass {
 public:
  GlLitPass();
  ~GlLitPass();
  GlLitPass(const GlLitPass&) = delete;
  GlLitPass& operator=(const GlLitPass&) = delete;

  // shadowTexture is the sun's depth map, or 0 when the frame has no shadows.
  void Draw(const FrameView& frame, GlMeshCache& meshes, GLuint shadowTexture);

 private:
  // Directional lights, point lights, shadows, fog.
  using Features = std::tuple<int, int, bool, bool>;
  struct Variant;

  // A software rasteriser runs every loop and branch in full whatever the uniforms say, so each
  // light count and feature set gets its own program, built the first time a frame needs it.
  Variant& VariantFor(const Features& features);

  std::map<Features, std::unique_ptr<Variant>> variants_;
};

}  // namespace ringroad
