#include "platform/render/FrameView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/DrawnPose.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/SkidMarks.h"

namespace ringroad {
namespace {

// Shadows fall within this distance of the camera, so the map's texels stay small.
constexpr float kShadowDistance = 60;

using Planes = std::array<glm::vec4, 6>;

// The six inward-facing planes of a view-projection volume.
Planes PlanesOf(const glm::mat4& m) {
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  Planes planes{row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
  return planes;
}

bool SphereInside(const Planes& planes, const glm::vec3& centre, float radius) {
  return std::all_of(planes.begin(), planes.end(), [&](const glm::vec4& plane) {
    return glm::dot(glm::vec3(plane), centre) + plane.w >= -radius;
  });
}

struct Bounds {
  glm::vec3 centre;
  float radius;
};

Bounds WorldBounds(const MeshRenderer& renderer, const glm::mat4& model) {
  const glm::vec3 low = renderer.mesh->boundsMin(), high = renderer.mesh->boundsMax();
  const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                glm::length(glm::vec3(model[2]))});
  return {glm::vec3(model * glm::vec4((low + high) * 0.5f, 1.0f)),
          glm::length(high - low) * 0.5f * scale};
}

float TanHalfFieldOfView(const Camera& camera) {
  return std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) / 2);
}

// Casters this far behind the part of the view that is shadowed still throw shade into it.
constexpr float kCasterReach = 40;

// An orthographic box around the near part of the camera's view, seen from the light: its size
// is rounded up to whole metres and its centre moved in whole texels, so shadow edges do not
// crawl as the camera moves and turns.
ShadowView FitShadow(const glm::vec3& direction, const Camera& camera, float aspect, int mapSize) {
  const float reach = std::min(kShadowDistance, camera.drawDistance());
  const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 turn = glm::lookAt(glm::vec3(0.0f), direction, up);
  const glm::mat4 eye = glm::inverse(camera.viewMatrix());
  const float tanY = TanHalfFieldOfView(camera);
  const float tanX = tanY * aspect;
  glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (const float depth : {camera.nearClipPlane, reach}) {
    for (const glm::vec2 corner :
         {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
      const glm::vec4 inEye(corner.x * tanX * depth, corner.y * tanY * depth, -depth, 1);
      const glm::vec3 seen(turn * (eye * inEye));
      low = glm::min(low, seen);
      high = glm::max(high, seen);
    }
  }
  const float half = std::ceil(std::max(high.x - low.x, high.y - low.y) / 2);
  const float texel = 2 * half / static_cast<float>(mapSize);
  glm::vec2 centre = (glm::vec2(low) + glm::vec2(high)) / 2.0f;
  centre = glm::round(centre / texel) * texel;
  // The light looks down its -Z, so the near side of the box is the largest z.
  const float nearest = high.z + kCasterReach, farthest = low.z;
  const glm::mat4 box = glm::ortho(centre.x - half, centre.x + half, centre.y - half,
                                   centre.y + half, -nearest, -farthest);
  ShadowView shadow;
  shadow.lightViewProjection = box * turn;
  shadow.mapSize = mapSize;
  shadow.texelSize = texel;
  return shadow;
}

// Point lights that reach into the view, the nearest first, as many as the quality level shades.
void GatherLights(FrameView& frame, const Planes& visible) {
  for (const Light* light : Light::allLights()) {
    const glm::vec3 color = glm::vec3(light->color) * light->intensity;
    if (light->type == LightType::Directional) {
      if (frame.directionalLights.size() < FrameView::kMaxDirectionalLights) {
        frame.directionalLights.push_back(
            {glm::vec3(0.0f), glm::normalize(light->transform().forward()), color, 0.0f});
      }
    } else if (light->range > 0 &&
               SphereInside(visible, light->transform().position(), light->range)) {
      frame.pointLights.push_back(
          {light->transform().position(), glm::vec3(0.0f), color, light->range});
    }
  }
  auto nearer = [&](const LightView& a, const LightView& b) {
    return glm::distance(a.position, frame.cameraPosition) - a.range <
           glm::distance(b.position, frame.cameraPosition) - b.range;
  };
  std::stable_sort(frame.pointLights.begin(), frame.pointLights.end(), nearer);
  const auto most = static_cast<std::size_t>(
      std::min(FrameView::kMaxPointLights, QualitySettings::current().pointLights));
  if (frame.pointLights.size() > most) frame.pointLights.resize(most);
}

}  // namespace

std::optional<FrameView> BuildFrameView(int width, int height) {
  const Camera* camera = Camera::shown();
  if (!camera) return std::nullopt;
  FrameView frame;
  frame.view = camera->viewMatrix();
  frame.projection = camera->projectionMatrix(static_cast<float>(std::max(width, 1)) /
                                              static_cast<float>(std::max(height, 1)));
  frame.cameraPosition = camera->transform().position();
  frame.sky = camera->clearFlags == CameraClearFlags::Sky;
  frame.clearColor = camera->backgroundColor;
  const Planes visible = PlanesOf(frame.projection * frame.view);
  GatherLights(frame, visible);

  const int mapSize = QualitySettings::current().shadowMapSize;
  if (mapSize > 0 && !frame.directionalLights.empty()) {
    frame.shadow = FitShadow(
        frame.directionalLights.front().direction, *camera,
        static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1)), mapSize);
    frame.shadow->taps = QualitySettings::current().shadowTaps;
  }
  const std::optional<Planes> lit =
      frame.shadow ? std::optional(PlanesOf(frame.shadow->lightViewProjection)) : std::nullopt;
  // Each vertex costs a software rasteriser as much as many pixels, so what would cover only a
  // few pixels is left out at the lower qualities.
  const float pixelsPerRadian =
      static_cast<float>(std::max(height, 1)) / 2 / TanHalfFieldOfView(*camera);
  const float smallest = QualitySettings::current().smallestDrawn / pixelsPerRadian;
  for (const MeshRenderer* renderer : MeshRenderer::allRenderers()) {
    if (!renderer->mesh || renderer->mesh->indices().empty()) continue;
    const glm::mat4 model = DrawnPose::LocalToWorld(renderer->transform());
    const Bounds bounds = WorldBounds(*renderer, model);
    const bool seen =
        bounds.radius >= smallest * glm::distance(bounds.centre, frame.cameraPosition);
    if (seen && SphereInside(visible, bounds.centre, bounds.radius)) {
      (renderer->fade < 1 ? frame.faded : frame.opaque).push_back({renderer, model});
    }
    if (lit && renderer->castShadows && SphereInside(*lit, bounds.centre, bounds.radius)) {
      frame.shadow->casters.push_back({renderer, model});
    }
  }
  auto nearer = [&](const DrawItem& a, const DrawItem& b) {
    return glm::distance(glm::vec3(a.model[3]), frame.cameraPosition) <
           glm::distance(glm::vec3(b.model[3]), frame.cameraPosition);
  };
  // Near things first, so the depth test spares the pixels they cover behind them; see-through
  // ones the other way round, so each blends over what lies behind it.
  std::sort(frame.opaque.begin(), frame.opaque.end(), nearer);
  std::sort(frame.faded.rbegin(), frame.faded.rend(), nearer);
  const float reach = camera->drawDistance();
  for (const ParticleSystem* system : ParticleSystem::allSystems()) {
    if (system->particleCount() == 0) continue;
    if (glm::distance(system->transform().position(), frame.cameraPosition) > reach) continue;
    frame.particles.push_back(system);
  }
  for (const SkidMarks* marks : SkidMarks::allSystems()) {
    if (marks->markCount() > 0) frame.skidMarks.push_back(marks);
  }
  return frame;
}

}  // namespace ringroad
