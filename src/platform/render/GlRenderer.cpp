#include "platform/render/GlRenderer.h"

#include <algorithm>

#include "platform/render/FrameView.h"
#include "platform/render/GlLitPass.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlParticlePass.h"
#include "platform/render/GlShadowPass.h"
#include "platform/render/GlSkyPass.h"
#include "platform/render/GlTextureCache.h"

namespace ringroad {

GlRenderer::GlRenderer()
    : meshes_(std::make_unique<GlMeshCache>()),
      textures_(std::make_unique<GlTextureCache>()),
      shadowPass_(std::make_unique<GlShadowPass>()),
      skyPass_(std::make_unique<GlSkyPass>()),
      litPass_(std::make_unique<GlLitPass>()),
      particlePass_(std::make_unique<GlParticlePass>()) {}

GlRenderer::~GlRenderer() = default;

std::size_t GlRenderer::uploadedMeshCount() const {
  return meshes_->size();
}

void GlRenderer::RenderFrame(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  meshes_->Sweep();
  textures_->Sweep();
  const std::optional<FrameView> frame = BuildFrameView(width, height);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The view mirrors the game's left-handed world into OpenGL's, so outward faces turn clockwise.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);

  const bool shadows = frame && frame->shadow;
  if (shadows) shadowPass_->Draw(*frame->shadow, *meshes_);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  const glm::vec4 clear = frame ? frame->clearColor : glm::vec4(0, 0, 0, 1);
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!frame) return;

  if (frame->sky) skyPass_->Draw(*frame);
  litPass_->Draw(*frame, *meshes_, *textures_, shadows ? shadowPass_->depthTexture() : 0);
  particlePass_->Draw(*frame);
  glBindVertexArray(0);
}

}  // namespace ringroad
