#pragma once

#include <memory>

#include "platform/render/Renderer.h"

namespace ringroad {

class GlMeshCache;
class GlLitPass;
class GlParticlePass;
class GlShadowPass;
class GlSkyPass;
class GlTextureCache;

// Forward rendering on OpenGL 3.3 core: shadow map, sky, lit meshes, particles. Made once the
// window's context is current, and destroyed before it, since it owns GPU objects.
class GlRenderer : public Renderer {
 public:
  GlRenderer();
  ~GlRenderer() override;

  void RenderFrame(int width, int height) override;
  // Meshes with a GPU copy, for checking that dead meshes give theirs back.
  std::size_t uploadedMeshCount() const;

 private:
  std::unique_ptr<GlMeshCache> meshes_;
  std::unique_ptr<GlTextureCache> textures_;
  std::unique_ptr<GlShadowPass> shadowPass_;
  std::unique_ptr<GlSkyPass> skyPass_;
  std::unique_ptr<GlLitPass> litPass_;
  std::unique_ptr<GlParticlePass> particlePass_;
};

}  // namespace ringroad
