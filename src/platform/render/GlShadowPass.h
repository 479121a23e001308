#pragma once

#include "platform/render/FrameView.h"
#include "platform/render/GlProgram.h"

namespace ringroad {

class GlMeshCache;

// The sun's depth map: how far its light gets in each texel, drawn from the shadow casters.
class GlShadowPass {
 public:
  GlShadowPass();
  ~GlShadowPass();
  GlShadowPass(const GlShadowPass&) = delete;
  GlShadowPass& operator=(const GlShadowPass&) = delete;

  // Draws the map again once it has served `interval` frames or when the frame wants another
  // size; in between, the map drawn before stands. Leaves the map bound to no unit; the caller
  // binds depthTexture() where it samples it.
  void Update(const ShadowView& shadow, int interval, GlMeshCache& meshes);
  GLuint depthTexture() const { return texture_; }
  // The light's view the map was drawn from, which looking it up must use; without casters.
  const ShadowView& drawn() const { return drawn_; }

 private:
  void Resize(int size);
  void Draw(const ShadowView& shadow, GlMeshCache& meshes);

  GlProgram program_;
  GLint lightModel_;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int size_ = 0;
  int age_ = 0;  // frames since the map was drawn
  ShadowView drawn_;
};

}  // namespace ringroad
