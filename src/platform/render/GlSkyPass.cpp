#include "platform/render/GlSkyPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/FrameView.h"
#include "platform/render/RenderSettings.h"

namespace ringroad {
namespace {

// One triangle over the whole screen, made from the vertex index alone. The view ray is linear
// across the screen, so it is found per corner and interpolated without perspective.
constexpr const char* kVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
noperspective out vec3 vRay;
void main() {
  vec2 screen = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(screen, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(screen, -1.0, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(screen, 1.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
noperspective in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
  float up = normalize(vRay).y;
  vec3 color = up >= 0.0 ? mix(uHorizon, uTop, sqrt(up)) : mix(uHorizon, uBottom, sqrt(-up));
  fragColor = vec4(color, 1.0);
}
)";

}  // namespace

GlSkyPass::GlSkyPass()
    : program_("sky", kVertex, kFragment),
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
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace ringroad
