#pragma once

#include "platform/render/GlProgram.h"

namespace ringroad {

class GlMeshCache;
struct ShadowView;

// The sun's depth map: how far its light gets in each texel, drawn from the shadow casters.
class GlShadowPass {
 public:
  GlShadowPass();
  ~GlShadowPass();
  GlShadowPass(const GlShadowPass&) = delete;
  GlShadowPass& operator=(const GlShadowPass&) = delete;

  // Leaves the map bound to no unit; the caller binds depthTexture() where it samples it.
  void Draw(const ShadowView& shadow, GlMeshCache& meshes);
  GLuint depthTexture() const { return texture_; }

 private:
  void Resize(int size);

  GlProgram program_;
  GLint lightModel_;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int size_ = 0;
};

}  // namespace ringroad
