#include "platform/render/GlLitPass.h"

#include <string>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/FrameView.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace ringroad {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
flat out vec3 vNormal;
out vec4 vColor;
out vec4 vShadow;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = normalize(uNormalMatrix * aNormal);
  vColor = aColor;
  vShadow = uShadowMatrix * world;
  gl_Position = uViewProjection * world;
}
)";

// Compiled with the DIRECTIONAL_LIGHTS, POINT_LIGHTS, SHADOWS and FOG of its variant in front.
constexpr const char* kFragment = R"(
in vec3 vWorld;
flat in vec3 vNormal;
in vec4 vColor;
in vec4 vShadow;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
#if DIRECTIONAL_LIGHTS > 0
uniform vec3 uDirectionalDirection[DIRECTIONAL_LIGHTS];
uniform vec3 uDirectionalColor[DIRECTIONAL_LIGHTS];
#endif
#if POINT_LIGHTS > 0
uniform vec3 uPointPosition[POINT_LIGHTS];
uniform vec3 uPointColor[POINT_LIGHTS];
uniform float uPointRange[POINT_LIGHTS];
#endif
#if SHADOWS
uniform sampler2DShadow uShadowMap;
#endif
#if FOG
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
#endif
out vec4 fragColor;

// One lookup: the map's linear comparison already blends the four nearest texels.
float SunLight() {
#if SHADOWS
  vec3 p = vShadow.xyz / vShadow.w;
  return p.z > 1.0 ? 1.0 : texture(uShadowMap, p);
#else
  return 1.0;
#endif
}

void main() {
  vec3 n = normalize(vNormal);
  vec3 light = uAmbient;
#if DIRECTIONAL_LIGHTS > 0
  light += uDirectionalColor[0] * max(dot(n, -uDirectionalDirection[0]), 0.0) * SunLight();
  for (int i = 1; i < DIRECTIONAL_LIGHTS; ++i) {
    light += uDirectionalColor[i] * max(dot(n, -uDirectionalDirection[i]), 0.0);
  }
#endif
#if POINT_LIGHTS > 0
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    vec3 toLight = uPointPosition[i] - vWorld;
    float distance = length(toLight);
    float falloff = clamp(1.0 - distance / uPointRange[i], 0.0, 1.0);
    float facing = max(dot(n, toLight / max(distance, 1e-4)), 0.0);
    light += uPointColor[i] * facing * falloff * falloff;
  }
#endif
  vec4 surface = uColor * vColor;
  vec3 color = surface.rgb * light + uEmission;
#if FOG
  float clear = (uFogEnd - distance(uCameraPosition, vWorld)) / max(uFogEnd - uFogStart, 1e-4);
  color = mix(uFogColor, color, clamp(clear, 0.0, 1.0));
#endif
  fragColor = vec4(color, surface.a);
}
)";

// Maps light clip space (-1..1) to shadow map texture space (0..1).
const glm::mat4 kClipToTexture(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1);

const Material& DefaultMaterial() {
  static const Material white;
  return white;
}

}  // namespace

struct GlLitPass::Variant {
  explicit Variant(const Features& features)
      : program("lit", kVertex, Source(features).c_str()),
        model(program.Uniform("uModel")),
        normalMatrix(program.Uniform("uNormalMatrix")),
        viewProjection(program.Uniform("uViewProjection")),
        shadowMatrix(program.Uniform("uShadowMatrix")),
        color(program.Uniform("uColor")),
        emission(program.Uniform("uEmission")),
        ambient(program.Uniform("uAmbient")),
        directionalDirection(program.Uniform("uDirectionalDirection")),
        directionalColor(program.Uniform("uDirectionalColor")),
        pointPosition(program.Uniform("uPointPosition")),
        pointColor(program.Uniform("uPointColor")),
        pointRange(program.Uniform("uPointRange")),
        shadowMap(program.Uniform("uShadowMap")),
        cameraPosition(program.Uniform("uCameraPosition")),
        fogColor(program.Uniform("uFogColor")),
        fogStart(program.Uniform("uFogStart")),
        fogEnd(program.Uniform("uFogEnd")) {}

  static std::string Source(const Features& features) {
    const auto [directional, points, shadows, fog] = features;
    return "#version 330 core\n#define DIRECTIONAL_LIGHTS " + std::to_string(directional) +
           "\n#define POINT_LIGHTS " + std::to_string(points) + "\n#define SHADOWS " +
           std::to_string(shadows) + "\n#define FOG " + std::to_string(fog) + "\n" + kFragment;
  }

  GlProgram program;
  // Uniforms a variant lacks are -1, which OpenGL ignores.
  GLint model, normalMatrix, viewProjection, shadowMatrix, color, emission, ambient;
  GLint directionalDirection, directionalColor, pointPosition, pointColor, pointRange;
  GLint shadowMap, cameraPosition, fogColor, fogStart, fogEnd;
};

GlLitPass::GlLitPass() = default;

GlLitPass::~GlLitPass() = default;

GlLitPass::Variant& GlLitPass::VariantFor(const Features& features) {
  auto& variant = variants_[features];
  if (!variant) variant = std::make_unique<Variant>(features);
  return *variant;
}

void GlLitPass::Draw(const FrameView& frame, GlMeshCache& meshes, GLuint shadowTexture) {
  const bool shadows = frame.shadow && shadowTexture != 0;
  const Variant& u =
      VariantFor({static_cast<int>(frame.directionalLights.size()),
                  static_cast<int>(frame.pointLights.size()), shadows, RenderSettings::fog});
  u.program.Use();
  const glm::mat4 viewProjection = frame.projection * frame.view;
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(u.ambient, 1, glm::value_ptr(glm::vec3(RenderSettings::ambientLight)));

  std::vector<glm::vec3> directions, colors;
  for (const LightView& light : frame.directionalLights) {
    directions.push_back(light.direction);
    colors.push_back(light.color);
  }
  if (!directions.empty()) {
    const auto count = static_cast<GLsizei>(directions.size());
    glUniform3fv(u.directionalDirection, count, glm::value_ptr(directions[0]));
    glUniform3fv(u.directionalColor, count, glm::value_ptr(colors[0]));
  }
  std::vector<glm::vec3> positions;
  std::vector<float> ranges;
  colors.clear();
  for (const LightView& light : frame.pointLights) {
    positions.push_back(light.position);
    colors.push_back(light.color);
    ranges.push_back(light.range);
  }
  if (!positions.empty()) {
    const auto count = static_cast<GLsizei>(positions.size());
    glUniform3fv(u.pointPosition, count, glm::value_ptr(positions[0]));
    glUniform3fv(u.pointColor, count, glm::value_ptr(colors[0]));
    glUniform1fv(u.pointRange, count, ranges.data());
  }

  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadows ? shadowTexture : 0);
  if (shadows) {
    const glm::mat4 shadowMatrix = kClipToTexture * frame.shadow->lightViewProjection;
    glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    glUniform1i(u.shadowMap, 0);
  }
  if (RenderSettings::fog) {
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(frame.cameraPosition));
    glUniform3fv(u.fogColor, 1, glm::value_ptr(glm::vec3(RenderSettings::fogColor)));
    glUniform1f(u.fogStart, RenderSettings::fogStartDistance);
    glUniform1f(u.fogEnd, RenderSettings::fogEndDistance);
  }

  for (const DrawItem& item : frame.opaque) {
    const Material& material =
        item.renderer->material ? *item.renderer->material : DefaultMaterial();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(u.color, 1, glm::value_ptr(material.color()));
    glUniform3fv(u.emission, 1,
                 glm::value_ptr(glm::vec3(material.GetColor(Material::kEmissionColor))));
    const GLsizei count = meshes.Bind(item.renderer->mesh);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  }
}

}  // namespace ringroad
