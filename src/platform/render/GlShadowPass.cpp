#include "platform/render/GlShadowPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/GlMeshCache.h"
#include "platform/render/GlShaders.h"
#include "platform/render/MeshRenderer.h"

namespace ringroad {
GlShadowPass::GlShadowPass()
    : program_("shadow", kShadowVertexShader, kShadowFragmentShader),
      lightModel_(program_.Uniform("uLightModel")) {
  glGenFramebuffers(1, &framebuffer_);
  glGenTextures(1, &texture_);
}

GlShadowPass::~GlShadowPass() {
  glDeleteTextures(1, &texture_);
  glDeleteFramebuffers(1, &framebuffer_);
}

void GlShadowPass::Resize(int size) {
  size_ = size;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Linear comparison gives each lookup a 2x2 blend of lit and shadowed texels: soft edges for
  // one sample.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  // Beyond the map everything is lit.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float border[] = {1.0f, 1.0f, 1.0f, 1.0f};
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
}

void GlShadowPass::Update(const ShadowView& shadow, int interval, GlMeshCache& meshes) {
  if (++age_ < interval && shadow.mapSize == size_) return;
  age_ = 0;
  drawn_ = {shadow.lightViewProjection, shadow.mapSize, shadow.texelSize, shadow.taps, {}};
  Draw(shadow, meshes);
}

void GlShadowPass::Draw(const ShadowView& shadow, GlMeshCache& meshes) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (shadow.mapSize != size_) Resize(shadow.mapSize);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both sides are drawn so thin and open meshes cast too. The offset grows with a face's slope to
  // the light, where one texel spans the most depth; the lit pass adds a normal offset.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  program_.Use();
  for (const DrawItem& item : shadow.casters) {
    const glm::mat4 lightModel = shadow.lightViewProjection * item.model;
    glUniformMatrix4fv(lightModel_, 1, GL_FALSE, glm::value_ptr(lightModel));
    const GlMeshCache::IndexRange casting = meshes.BindShadowCaster(item.renderer->mesh);
    glDrawElements(GL_TRIANGLES, casting.count, GL_UNSIGNED_INT, casting.offset);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace ringroad
