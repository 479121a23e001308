#pragma once

#include <glm/vec2.hpp>

#include "platform/render/GlProgram.h"

namespace ringroad {

// Draws a frame's colour over the whole window, stretched to the window's size with a linear
// filter.
class GlStretchPass {
 public:
  GlStretchPass();
  ~GlStretchPass();
  GlStretchPass(const GlStretchPass&) = delete;
  GlStretchPass& operator=(const GlStretchPass&) = delete;

  void Draw(GLuint frameTexture, glm::ivec2 windowSize);

 private:
  GlProgram program_;
  GLint frame_;
  GLuint emptyArray_ = 0;
};

}  // namespace ringroad
