/*
 * Draws a list of meshes with programs cut to the frame's light counts, shadow, fog and texture
 * use. Draw goes over the list twice, untextured materials first, and at the first match fetches a
 * program through VariantFor and loads the frame-wide uniforms through UseForFrame. After that
 * only the matrices, colours, tiling, texture and mesh change from item to item. Texture unit 0
 * holds the shadow map and unit 1 the surface texture, and both functions rely on that split.
 */
#include "platform/render/GlLitPass.h"

#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/FrameView.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlShaders.h"
#include "platform/render/GlShadowPass.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"

namespace ringroad {
namespace {

// Maps light clip space (-1..1) to shadow map texture space (0..1).
const glm::mat4 kClipToTexture(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1);

// Stands in for renderers without a material; it is built on the first call and shared from then
// on.
const Material& DefaultMaterial() {
  static const Material white;
  return white;
}

}  // namespace

// One compiled program together with its uniform locations, looked up once at construction so that
// drawing needs no lookups by name.
struct GlLitPass::Variant {
  explicit Variant(const Features& features)
      : program("lit", kLitVertexShader, LitFragmentShader(features).c_str()),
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
        shadowTexel(program.Uniform("uShadowTexel")),
        shadowNormalOffset(program.Uniform("uShadowNormalOffset")),
        albedo(program.Uniform("uAlbedo")),
        tiling(program.Uniform("uTiling")),
        cameraPosition(program.Uniform("uCameraPosition")),
        fogColor(program.Uniform("uFogColor")),
        fogStart(program.Uniform("uFogStart")),
        fogEnd(program.Uniform("uFogEnd")) {}

  // Must stay the first member: members are initialised in order of declaration, and the locations
  // below are asked of this program.
  GlProgram program;
  // Uniforms a variant lacks are -1, which OpenGL ignores.
  GLint model, normalMatrix, viewProjection, shadowMatrix, color, emission, ambient;
  GLint directionalDirection, directionalColor, pointPosition, pointColor, pointRange;
  GLint shadowMap, shadowTexel, shadowNormalOffset, albedo, tiling, cameraPosition, fogColor,
      fogStart, fogEnd;
};

GlLitPass::GlLitPass() {
  for (auto [sampler, minify] : {std::pair{&blendedMips_, GL_LINEAR_MIPMAP_LINEAR},
                                 std::pair{&nearestMip_, GL_LINEAR_MIPMAP_NEAREST}}) {
    glGenSamplers(1, sampler);
    glSamplerParameteri(*sampler, GL_TEXTURE_MIN_FILTER, minify);
    // Magnified textures read the top level alone, so the two samplers differ only in how they
    // minify.
    glSamplerParameteri(*sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
}

GlLitPass::~GlLitPass() {
  glDeleteSamplers(1, &blendedMips_);
  glDeleteSamplers(1, &nearestMip_);
}

GlLitPass::Variant& GlLitPass::VariantFor(const Features& features) {
  // A new key gets an empty pointer here. Should building the program throw, the pointer stays
  // empty and the next call tries again.
  auto& variant = variants_[features];
  if (!variant) variant = std::make_unique<Variant>(features);
  return *variant;
}

// Expects the light counts in the frame to equal those the variant was built for, since whole
// arrays are uploaded.
void GlLitPass::UseForFrame(const Variant& u, const FrameView& frame, const ShadowView* shadow) {
  u.program.Use();
  const glm::mat4 viewProjection = frame.projection * frame.view;
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(u.ambient, 1, glm::value_ptr(glm::vec3(RenderSettings::ambientLight)));

  std::vector<glm::vec3> directions, colors;
  for (const LightView& light : frame.directionalLights) {
    directions.push_back(light.direction);
    colors.push_back(light.color);
  }
  // Taking element 0 of an empty vector is undefined, hence the check. The vectors hold tightly
  // packed floats, so one pointer serves the whole array.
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
  if (shadow) {
    // Applied right to left: world to the light's clip space, then halved and shifted by a half,
    // so -1 becomes 0, 0 becomes 0.5 and 1 stays 1.
    const glm::mat4 shadowMatrix = kClipToTexture * shadow->lightViewProjection;
    glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    glUniform1i(u.shadowMap, 0);
    // In texture coordinates, unlike texelSize, which is in metres: a map 1024 wide gives 1/1024,
    // about 0.00098.
    const float texel = 1.0f / static_cast<float>(shadow->mapSize);
    glUniform2f(u.shadowTexel, texel, texel);
    // A texel and a half clears the steepest faces; less lets thin parts lose their shade.
    glUniform1f(u.shadowNormalOffset, 1.5f * shadow->texelSize);
  }
  glUniform1i(u.albedo, 1);
  // Textured items replace this with their material's own tiling.
  glUniform2f(u.tiling, 1, 1);
  if (RenderSettings::fog) {
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(frame.cameraPosition));
    glUniform3fv(u.fogColor, 1, glm::value_ptr(glm::vec3(RenderSettings::fogColor)));
    glUniform1f(u.fogStart, RenderSettings::fogStartDistance);
    glUniform1f(u.fogEnd, RenderSettings::fogEndDistance);
  }
}

void GlLitPass::Draw(const FrameView& frame, const std::vector<DrawItem>& items,
                     GlMeshCache& meshes, GlTextureCache& textures, const GlShadowPass* shadowMap) {
  const ShadowView* shadow = shadowMap ? &shadowMap->drawn() : nullptr;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowMap ? shadowMap->depthTexture() : 0);
  glActiveTexture(GL_TEXTURE1);
  // A sampler object overrides the filter and wrap settings of whatever texture is bound to the
  // same unit.
  glBindSampler(1, QualitySettings::current().blendMipLevels ? blendedMips_ : nearestMip_);
  // Plain and textured surfaces are drawn by two programs, each switched to once a list.
  for (const bool textured : {false, true}) {
    // Stays null until an item matches, so a list without textured items neither builds nor
    // switches to the textured program.
    const Variant* u = nullptr;
    for (const DrawItem& item : items) {
      const Material& material =
          item.renderer->material ? *item.renderer->material : DefaultMaterial();
      if ((material.texture() != nullptr) != textured) continue;
      if (!u) {
        // The taps are 0 without shadows, so such frames share one key whatever the quality level.
        // One directional light, two point lights, 4 taps, fog and a texture give {1, 2, true, 4,
        // true, true}.
        u = &VariantFor({static_cast<int>(frame.directionalLights.size()),
                         static_cast<int>(frame.pointLights.size()), shadow != nullptr,
                         shadow ? shadow->taps : 0, RenderSettings::fog, textured});
        UseForFrame(*u, frame, shadow);
      }
      if (textured) {
        textures.Bind(material.texture());
        glUniform2fv(u->tiling, 1, glm::value_ptr(material.tiling()));
      }
      // The inverse transpose keeps normals perpendicular to faces under uneven scaling: a scale
      // of (2, 1, 1) turns into (0.5, 1, 1) for normals. It needs a model matrix that can be
      // inverted, so no axis may be scaled to 0.
      const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
      glUniformMatrix4fv(u->model, 1, GL_FALSE, glm::value_ptr(item.model));
      glUniformMatrix3fv(u->normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
      // Fade scales the alpha alone, and shows only if the caller has blending switched on.
      const glm::vec4 color = material.color() * glm::vec4(1, 1, 1, item.renderer->fade);
      glUniform4fv(u->color, 1, glm::value_ptr(color));
      glUniform3fv(u->emission, 1,
                   glm::value_ptr(glm::vec3(material.GetColor(Material::kEmissionColor))));
      const GLsizei count = meshes.Bind(item.renderer->mesh);
      // The null pointer is an offset of 0 into the index buffer of the vertex array that Bind has
      // just bound.
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    }
  }
  // Left bound, the sampler would go on overriding the settings of later textures on unit 1.
  glBindSampler(1, 0);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace ringroad
