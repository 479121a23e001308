/*
 * Draws a frame into an offscreen target at the render scale, then brings it to the window's
 * framebuffer. RenderFrame builds the view, refreshes the shadow map, and draws opaque meshes,
 * sky, skid marks, see-through meshes and particles in that order, since each blended layer needs
 * what lies behind it drawn first. Present then filters and stretches the result. Times given to
 * ObserveFrame act on renderScale_, which the next RenderFrame reads for its target size.
 */
#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/FrameView.h"
#include "platform/render/GlLitPass.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlParticlePass.h"
#include "platform/render/GlScreenPass.h"
#include "platform/render/GlShaders.h"
#include "platform/render/GlShadowPass.h"
#include "platform/render/GlSkidMarkPass.h"
#include "platform/render/GlSkyPass.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/GlWorldTarget.h"
#include "platform/render/QualitySettings.h"

namespace ringroad {

GlRenderer::GlRenderer()
    : meshes_(std::make_unique<GlMeshCache>()),
      textures_(std::make_unique<GlTextureCache>()),
      shadowPass_(std::make_unique<GlShadowPass>()),
      skyPass_(std::make_unique<GlSkyPass>()),
      litPass_(std::make_unique<GlLitPass>()),
      particlePass_(std::make_unique<GlParticlePass>()),
      skidMarkPass_(std::make_unique<GlSkidMarkPass>()),
      worldTarget_(std::make_unique<GlWorldTarget>()),
      filteredTarget_(std::make_unique<GlWorldTarget>()),
      edgeFilter_(std::make_unique<GlScreenPass>("edge filter", kScreenVertexShader,
                                                 kEdgeFilterFragmentShader)),
      stretchPass_(std::make_unique<GlScreenPass>("stretch", kStretchVertexShader,
                                                  kStretchFragmentShader)) {}

// Defaulted here rather than in the header, because unique_ptr can only delete the passes where
// their types are complete.
GlRenderer::~GlRenderer() = default;

std::size_t GlRenderer::uploadedMeshCount() const {
  return meshes_->size();
}

void GlRenderer::FinishFrame() const {
  glFinish();
}

void GlRenderer::ObserveFrame(float frameSeconds, float budgetSeconds) {
  if (!renderScale_.Observe(frameSeconds, budgetSeconds)) return;
  const auto percent = [](float share) { return std::to_string(std::lround(share * 100)); };
  const auto ms = [](float seconds) { return std::to_string(std::lround(seconds * 1000)); };
  Log::Info("render scale: " + percent(renderScale_.scale()) + "% after frames of " +
            ms(renderScale_.lastMedian()) + " ms against " + ms(budgetSeconds));
}

void GlRenderer::RenderFrame(int width, int height) {
  // A window of zero size counts as one pixel, so neither the view nor a target is asked for an
  // empty size.
  width = std::max(width, 1);
  height = std::max(height, 1);
  meshes_->Sweep();
  textures_->Sweep();
  const std::optional<FrameView> frame = BuildFrameView(width, height);

  glEnable(GL_DEPTH_TEST);
  // The sky is drawn at depth 1.0, equal to the cleared depth, so GL_LESS would reject it
  // everywhere.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The view mirrors the game's left-handed world into OpenGL's, so outward faces turn clockwise.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);

  const QualityLevel& quality = QualitySettings::current();
  // Another quality level costs another time a pixel, so what the frames taught no longer holds.
  if (&quality != scaledFor_) {
    // Done before scale() is read below, so the first frame at a new level already keeps to its
    // range. scaledFor_ starts null, so the very first frame comes through here too.
    renderScale_.Restart(quality.minRenderScale, quality.maxRenderScale);
    scaledFor_ = &quality;
  }
  if (!frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  // Must come before the world target is bound: drawing the map leaves framebuffer 0 bound and the
  // viewport at the map's size.
  if (frame->shadow) shadowPass_->Update(*frame->shadow, quality.shadowInterval, *meshes_);

  const glm::ivec2 window(width, height);
  // The world always has a target of its own, since the window keeps no depth.
  const glm::ivec2 world =
      glm::max(glm::ivec2(glm::vec2(window) * renderScale_.scale() + 0.5f), glm::ivec2(1));
  // The half added above rounds to the nearest pixel: a 1366x768 window at scale 0.7 gives 956.7
  // by 538.1, cut to 956x538.
  worldTarget_->Bind(world);
  glViewport(0, 0, world.x, world.y);
  glClearColor(frame->clearColor.r, frame->clearColor.g, frame->clearColor.b, 1.0f);
  // Under a sky every pixel is drawn, by the world or by the sky behind it, so only depth needs
  // clearing.
  glClear(frame->sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const GlShadowPass* shadowMap = frame->shadow ? shadowPass_.get() : nullptr;
  litPass_->Draw(*frame, frame->opaque, *meshes_, *textures_, shadowMap);
  if (frame->sky) skyPass_->Draw(*frame);
  skidMarkPass_->Draw(*frame);
  if (!frame->faded.empty()) {
    // The skid mark pass may have switched blending off on its way out, so it is set again here.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    litPass_->Draw(*frame, frame->faded, *meshes_, *textures_, shadowMap);
    glDisable(GL_BLEND);
  }
  particlePass_->Draw(*frame);
  glBindVertexArray(0);
  Present(quality, world, window);
}

void GlRenderer::Present(const QualityLevel& quality, glm::ivec2 world, glm::ivec2 window) {
  GLuint shown = worldTarget_->colorTexture();
  // The edge filter fetches the texel at its own pixel's coordinates, so it cannot scale and may
  // write straight to the window only when the sizes match. A 960x540 world in a 1280x720 window
  // goes through filteredTarget_ and the stretch instead.
  if (quality.edgeFilter && world == window) {
    edgeFilter_->Draw(worldTarget_->colorTexture(), world, 0);
    return;
  }
  if (quality.edgeFilter) {
    // Filtering the small frame before stretching it costs a fraction of filtering the big one.
    filteredTarget_->Bind(world);
    edgeFilter_->Draw(worldTarget_->colorTexture(), world, filteredTarget_->framebuffer());
    shown = filteredTarget_->colorTexture();
  }
  stretchPass_->Draw(shown, window, 0);
}

}  // namespace ringroad
