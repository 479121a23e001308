/*
 * Fills a framebuffer from one texture with a single oversized triangle, leaving that framebuffer
 * and its viewport set but depth testing and culling switched on again.
 */
#include "platform/render/GlScreenPass.h"

namespace ringroad {

GlScreenPass::GlScreenPass(const char* name, const char* vertexShader, const char* fragmentShader)
    : program_(name, vertexShader, fragmentShader), frame_(program_.Uniform("uFrame")) {
  // The core profile needs a vertex array bound to draw, even with no attributes to read.
  glGenVertexArrays(1, &emptyArray_);
}

GlScreenPass::~GlScreenPass() {
  glDeleteVertexArrays(1, &emptyArray_);
}

void GlScreenPass::Draw(GLuint frameTexture, glm::ivec2 targetSize, GLuint target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, targetSize.x, targetSize.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  program_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, frameTexture);
  glUniform1i(frame_, 0);
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace ringroad
