#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

namespace ringroad {

// Where the world is drawn before it reaches the window: smaller than the window at a render
// scale below 1, with several samples a pixel when multisampled. Its colour is then resolved,
// scaled or filtered into the window by the caller.
class GlWorldTarget {
 public:
  GlWorldTarget() = default;
  ~GlWorldTarget();
  GlWorldTarget(const GlWorldTarget&) = delete;
  GlWorldTarget& operator=(const GlWorldTarget&) = delete;

  // Binds the target for drawing, remade when the size or sample count changed.
  void Bind(glm::ivec2 size, int samples);
  glm::ivec2 size() const { return size_; }
  GLuint framebuffer() const { return framebuffer_; }
  // A single-sample target's colour, for a filter to read; 0 when multisampled.
  GLuint colorTexture() const { return samples_ > 0 ? 0 : colorTexture_; }
  // Copies the colour, resolving its samples, into a framebuffer of the same size (0 for the
  // window's).
  void BlitTo(GLuint framebuffer) const;

 private:
  void Free();

  GLuint framebuffer_ = 0, colorTexture_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
  glm::ivec2 size_{0};
  int samples_ = -1;
};

}  // namespace ringroad
