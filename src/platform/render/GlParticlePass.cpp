/*
 * Draws all of a frame's particles with a single instanced call. Draw flattens the systems into
 * one array of Instance records, uploads it and lets the GPU repeat a four-corner strip for each
 * record. The constructor fixes the attribute layout once, so a change to Instance must be matched
 * there and in the vertex shader.
 */
#include "platform/render/GlParticlePass.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/FrameView.h"
#include "platform/render/GlShaders.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"

namespace ringroad {

GlParticlePass::GlParticlePass()
    : program_("particles", kParticleVertexShader, kParticleFragmentShader),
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
  glBufferData(GL_ARRAY_BUFFER, sizeof(kParticleCorners), kParticleCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // A stride of 0 means tightly packed, here two floats a corner.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glGenBuffers(1, &instanceBuffer_);
  // Each attribute pointer remembers the buffer bound when it is set, so this bind has to come
  // before the three below.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  constexpr auto kStride = static_cast<GLsizei>(sizeof(Instance));
  glEnableVertexAttribArray(1);
  // Four floats from centre on also take in size, which follows it directly in Instance.
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(Instance, centre)));
  // A divisor of 1 moves the attribute on once per particle instead of once per corner.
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
  // Clearing keeps the capacity, so steady particle counts need no new allocation each frame.
  instances_.clear();
  for (const ParticleSystem* system : frame.particles) {
    for (const Particle& particle : system->particles()) {
      const glm::vec4 color = system->ColorOf(particle);
      // A velocity of 10 metres a second with a stretch of 0.05 gives a streak of 0.5 metres; a
      // stretch of 0 gives none.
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
  // Replaces the buffer's whole storage each frame; the vertex array refers to the buffer by name,
  // so its attributes stay valid.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
               instances_.data(), GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Particles are still tested against the depth already drawn but write none, so they cannot hide
  // one another.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances_.size()));
  // Puts back the state changed above, which later passes would otherwise inherit.
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace ringroad
