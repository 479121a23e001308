/*
 * Runs the edge filter shader over a frame's texture with one three-vertex draw into the target
 * framebuffer, with depth testing and face culling off for the draw and on again after it.
 */
#include "platform/render/GlEdgeFilterPass.h"

#include "platform/render/GlShaders.h"

namespace ringroad {

GlEdgeFilterPass::GlEdgeFilterPass()
    : program_("edge filter", kScreenVertexShader, kEdgeFilterFragmentShader),
      frame_(program_.Uniform("uFrame")) {
  // It stays without attributes, but a core profile refuses to draw unless some vertex array is
  // bound.
  glGenVertexArrays(1, &emptyArray_);
}

GlEdgeFilterPass::~GlEdgeFilterPass() {
  glDeleteVertexArrays(1, &emptyArray_);
}

void GlEdgeFilterPass::Draw(GLuint frameTexture, glm::ivec2 frameSize, GLuint target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, frameSize.x, frameSize.y);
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
