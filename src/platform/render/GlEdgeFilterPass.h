#pragma once

#include <glm/vec2.hpp>

#include "platform/render/GlProgram.h"

namespace ringroad {

// Draws a frame's colour with its edges smoothed into a framebuffer of the same size (0 for the
// window's).
class GlEdgeFilterPass {
 public:
  GlEdgeFilterPass();
  ~GlEdgeFilterPass();
  GlEdgeFilterPass(const GlEdgeFilterPass&) = delete;
  GlEdgeFilterPass& operator=(const GlEdgeFilterPass&) = delete;

  void Draw(GLuint frameTexture, glm::ivec2 frameSize, GLuint target);

 private:
  GlProgram program_;
  GLint frame_;
  GLuint emptyArray_ = 0;
};

}  // namespace ringroad
