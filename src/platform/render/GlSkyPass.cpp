#include "platform/render/GlSkyPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/FrameView.h"
#include "platform/render/GlShaders.h"
#include "platform/render/RenderSettings.h"

namespace ringroad {
GlSkyPass::GlSkyPass()
    : program_("sky", kSkyVertexShader, kSkyFragmentShader),
      inverseViewProjection_(program_.Uniform("uInverseViewProjection")),
      top_(program_.Uniform("uTop")),
      horizon_(program_.Uniform("uHorizon")),
      bottom_(program_.Uniform("uBottom")) {
  glGenVertexArrays(1, &emptyArray_);
}

GlSkyPass::~GlSkyPass() {
  glDeleteVertexArrays(1, &emptyArray_);
}

void GlSkyPass::Draw(const FrameView& frame) {
  // Directions only: the camera's position does not move the sky.
  glm::mat4 turn = frame.view;
  turn[3] = glm::vec4(0, 0, 0, 1);
  const glm::mat4 inverse = glm::inverse(frame.projection * turn);
  program_.Use();
  glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(top_, 1, glm::value_ptr(glm::vec3(RenderSettings::skyTopColor)));
  glUniform3fv(horizon_, 1, glm::value_ptr(glm::vec3(RenderSettings::skyHorizonColor)));
  glUniform3fv(bottom_, 1, glm::value_ptr(glm::vec3(RenderSettings::skyBottomColor)));
  // Drawn after the world at the far plane, so only the pixels nothing covers are shaded.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

}  // namespace ringroad
