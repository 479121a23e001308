/*
 * Copies a texture onto the window's own framebuffer with a single triangle that has no vertex
 * buffers, and leaves depth testing and face culling switched on afterwards.
 */
#include "platform/render/GlStretchPass.h"

#include "platform/render/GlShaders.h"

namespace ringroad {

GlStretchPass::GlStretchPass()
    : program_("stretch", kStretchVertexShader, kStretchFragmentShader),
      frame_(program_.Uniform("uFrame")) {
  // A core profile refuses to draw without a bound vertex array, even one with no attributes.
  glGenVertexArrays(1, &emptyArray_);
}

GlStretchPass::~GlStretchPass() {
  glDeleteVertexArrays(1, &emptyArray_);
}

void GlStretchPass::Draw(GLuint frameTexture, glm::ivec2 windowSize) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowSize.x, windowSize.y);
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
