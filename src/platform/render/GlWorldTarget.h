#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

namespace ringroad {

// Where the world is drawn before it reaches the window: smaller than the window at a render
// scale below 1. Its colour is then filtered and stretched into the window by the caller.
class GlWorldTarget {
 public:
  GlWorldTarget() = default;
  ~GlWorldTarget();
  GlWorldTarget(const GlWorldTarget&) = delete;
  GlWorldTarget& operator=(const GlWorldTarget&) = delete;

  // Binds the target for drawing, remade when the size changed.
  void Bind(glm::ivec2 size);
  glm::ivec2 size() const { return size_; }
  GLuint framebuffer() const { return framebuffer_; }
  GLuint colorTexture() const { return colorTexture_; }

 private:
  void Free();

  GLuint framebuffer_ = 0, colorTexture_ = 0, depthBuffer_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace ringroad
