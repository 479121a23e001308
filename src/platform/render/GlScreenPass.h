#pragma once

#include <glm/vec2.hpp>

#include "platform/render/GlProgram.h"

namespace ringroad {

// Draws a frame's colour over a whole framebuffer (0 for the window's) through one fragment
// shader that reads it as `uFrame`: the edge filter and the stretch to the window are both one.
class GlScreenPass {
 public:
  GlScreenPass(const char* name, const char* vertexShader, const char* fragmentShader);
  ~GlScreenPass();
  GlScreenPass(const GlScreenPass&) = delete;
  GlScreenPass& operator=(const GlScreenPass&) = delete;

  void Draw(GLuint frameTexture, glm::ivec2 targetSize, GLuint target);

 private:
  GlProgram program_;
  GLint frame_;
  GLuint emptyArray_ = 0;
};

}  // namespace ringroad
