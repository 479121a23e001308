#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/render/FrameView.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlShaders.h"

namespace ringroad {

class GlMeshCache;
class GlShadowPass;
class GlTextureCache;

// The meshes with flat faces, solid or see-through as the caller blends them: surface textures,
// ambient light, the directional lights (the first with its shadow map), the point lights,
// emission and distance fog.
class GlLitPass {
 public:
  GlLitPass();
  ~GlLitPass();
  GlLitPass(const GlLitPass&) = delete;
  GlLitPass& operator=(const GlLitPass&) = delete;

  // `items` of the frame (its opaque or its faded ones); shadowMap is the sun's depth map, or
  // null when the frame has no shadows.
  void Draw(const FrameView& frame, const std::vector<DrawItem>& items, GlMeshCache& meshes,
            GlTextureCache& textures, const GlShadowPass* shadowMap);

 private:
  using Features = LitFeatures;
  struct Variant;

  // The light, shadow and fog uniforms every draw of the frame shares.
  void UseForFrame(const Variant& u, const FrameView& frame, const ShadowView* shadow);

  // A software rasteriser runs every loop and branch in full whatever the uniforms say, so each
  // light count and feature set gets its own program, built the first time a frame needs it.
  Variant& VariantFor(const Features& features);

  std::map<Features, std::unique_ptr<Variant>> variants_;
  // Surface texture filtering with and without blending between mip levels, chosen per frame
  // by the quality level: a software rasteriser reads twice the texels for the blend.
  GLuint blendedMips_ = 0, nearestMip_ = 0;
};

}  // namespace ringroad
