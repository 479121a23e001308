#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "platform/render/RenderScaleGovernor.h"
#include "platform/render/Renderer.h"

namespace ringroad {

class GlMeshCache;
class GlLitPass;
class GlParticlePass;
class GlShadowPass;
class GlSkidMarkPass;
class GlSkyPass;
class GlScreenPass;
class GlTextureCache;
class GlWorldTarget;
struct QualityLevel;

// Forward rendering on OpenGL 3.3 core: shadow map, sky, lit meshes, skid marks, see-through
// meshes, particles, drawn at a render scale within the quality level's range, then edge-filtered
// and stretched into the window. Made once the window's context is current, and destroyed before
// it, since it owns GPU objects.
class GlRenderer : public Renderer {
 public:
  GlRenderer();
  ~GlRenderer() override;

  void RenderFrame(int width, int height) override;
  // Waits until everything asked of the GPU so far is drawn, so a frame timed after it is timed
  // whole, whether or not the display paces the swap.
  void FinishFrame() const;
  // Lets the world's scale follow the frames' times, against a budget of seconds a frame; a
  // renderer never told keeps to the quality level's floor, so its frames are reproducible.
  void ObserveFrame(float frameSeconds, float budgetSeconds);
  float renderScale() const { return renderScale_.scale(); }
  // Meshes with a GPU copy, for checking that dead meshes give theirs back.
  std::size_t uploadedMeshCount() const;

 private:
  // Brings the world's frame into the window: edge-filtered and stretched as the quality level
  // asks.
  void Present(const QualityLevel& quality, glm::ivec2 world, glm::ivec2 window);

  std::unique_ptr<GlMeshCache> meshes_;
  std::unique_ptr<GlTextureCache> textures_;
  std::unique_ptr<GlShadowPass> shadowPass_;
  std::unique_ptr<GlSkyPass> skyPass_;
  std::unique_ptr<GlLitPass> litPass_;
  std::unique_ptr<GlParticlePass> particlePass_;
  std::unique_ptr<GlSkidMarkPass> skidMarkPass_;
  std::unique_ptr<GlWorldTarget> worldTarget_;
  std::unique_ptr<GlWorldTarget> filteredTarget_;
  std::unique_ptr<GlScreenPass> edgeFilter_;
  std::unique_ptr<GlScreenPass> stretchPass_;
  RenderScaleGovernor renderScale_;
  const QualityLevel* scaledFor_ = nullptr;
};

}  // namespace ringroad
