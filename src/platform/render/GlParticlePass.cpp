#include "platform/render/GlParticlePass.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/FrameView.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"

namespace ringroad {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aStreak;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vCorner;
out vec4 vColor;
out float vDistance;
void main() {
  vec4 eye = uView * vec4(aCentreSize.xyz, 1.0);
  // A streak lies along its motion as the camera sees it, trailing behind the particle.
  vec2 along = (mat3(uView) * aStreak).xy;
  float trail = length(along);
  vec2 forward = trail > 1e-4 ? along / trail : vec2(0.0, 1.0);
  vec2 side = vec2(-forward.y, forward.x);
  float reach = aCentreSize.w + trail;
  eye.xy += side * aCorner.x * aCentreSize.w + forward * (aCorner.y * reach - 0.5 * trail);
  vCorner = aCorner * 2.0;
  vColor = aColor;
  vDistance = length(eye.xyz);
  gl_Position = uProjection * eye;
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in float vDistance;
uniform bool uFog;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 fragColor;
void main() {
  float edge = 1.0 - smoothstep(0.5, 1.0, length(vCorner));
  if (edge <= 0.0) discard;
  vec3 color = vColor.rgb;
  if (uFog) {
    float clear = (uFogEnd - vDistance) / max(uFogEnd - uFogStart, 1e-4);
    color = mix(uFogColor, color, clamp(clear, 0.0, 1.0));
  }
  // Right by the camera a particle fades out rather than blot out the view.
  float near = smoothstep(1.5, 5.0, vDistance);
  fragColor = vec4(color, vColor.a * edge * near);
}
)";

constexpr float kCorners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};

}  // namespace

GlParticlePass::GlParticlePass()
    : program_("particles", kVertex, kFragment),
      view_(program_.Uniform("uView")),
      projection_(program_.Uniform("uProjection")),
      fog_(program_.Uniform("uFog")),
      fogColor_(program_.Uniform("uFogColor")),
      fogStart_(program_.Uniform("uFogStart")),
      fogEnd_(program_.Uniform("uFogEnd")) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &cornerBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glGenBuffers(1, &instanceBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  constexpr auto kStride = static_cast<GLsizei>(sizeof(Instance));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(Instance, centre)));
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(Instance, color)));
  glVertexAttribDivisor(2, 1);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(Instance, streak)));
  glVertexAttribDivisor(3, 1);
  glBindVertexArray(0);
}

GlParticlePass::~GlParticlePass() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &cornerBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void GlParticlePass::Draw(const FrameView& frame) {
  instances_.clear();
  for (const ParticleSystem* system : frame.particles) {
    for (const Particle& particle : system->particles()) {
      const glm::vec4 color = system->ColorOf(particle);
      const glm::vec3 streak = particle.velocity * system->stretch;
      instances_.push_back({{particle.position.x, particle.position.y, particle.position.z},
                            particle.size,
                            {color.r, color.g, color.b, color.a},
                            {streak.x, streak.y, streak.z}});
    }
  }
  if (instances_.empty()) return;
  program_.Use();
  glUniformMatrix4fv(view_, 1, GL_FALSE, glm::value_ptr(frame.view));
  glUniformMatrix4fv(projection_, 1, GL_FALSE, glm::value_ptr(frame.projection));
  glUniform1i(fog_, RenderSettings::fog);
  glUniform3fv(fogColor_, 1, glm::value_ptr(glm::vec3(RenderSettings::fogColor)));
  glUniform1f(fogStart_, RenderSettings::fogStartDistance);
  glUniform1f(fogEnd_, RenderSettings::fogEndDistance);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
               instances_.data(), GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances_.size()));
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace ringroad
