/*
 * Assembles the lit fragment shader for one set of features by putting #define lines before a
 * shared body, so unused lights, shadows, fog and texturing are compiled out instead of tested per
 * pixel. In the body, light adds up from ambient, directional and point sources, multiplies the
 * surface colour, and is then fogged. Only directional light 0 is dimmed by the shadow map, so the
 * light that casts it must come first.
 */
#include "platform/render/GlShaders.h"

namespace ringroad {
namespace {

// Compiled with the DIRECTIONAL_LIGHTS, POINT_LIGHTS, SHADOWS, SHADOW_TAPS, FOG and TEXTURED of its
// variant in front.
constexpr const char* kLitFragmentBody = R"(
in vec3 vWorld;
flat in vec3 vNormal;
in vec4 vColor;
in vec4 vShadow;
in vec2 vUv;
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
uniform vec2 uShadowTexel;
#endif
#if TEXTURED
uniform sampler2D uAlbedo;
#endif
#if FOG
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
#endif
out vec4 fragColor;

// Percentage-closer filtering: each lookup already blends the 2x2 nearest texels; four of them
// half a texel apart make a 3x3 tent, so an edge fades over three texels.
float SunLight() {
#if SHADOWS
  vec3 p = vShadow.xyz / vShadow.w;
  if (p.z > 1.0) return 1.0;
#if SHADOW_TAPS == 4
  vec2 d = 0.5 * uShadowTexel;
  return 0.25 * (texture(uShadowMap, p + vec3(-d.x, -d.y, 0.0)) +
                 texture(uShadowMap, p + vec3(d.x, -d.y, 0.0)) +
                 texture(uShadowMap, p + vec3(-d.x, d.y, 0.0)) +
                 texture(uShadowMap, p + vec3(d.x, d.y, 0.0)));
#else
  return texture(uShadowMap, p);
#endif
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
#if TEXTURED
  surface *= texture(uAlbedo, vUv);
#endif
  vec3 color = surface.rgb * light + uEmission;
#if FOG
  float clear = (uFogEnd - distance(uCameraPosition, vWorld)) / max(uFogEnd - uFogStart, 1e-4);
  color = mix(uFogColor, color, clamp(clear, 0.0, 1.0));
#endif
  fragColor = vec4(color, surface.a);
}
)";

}  // namespace

// Equal features give identical text. A light count of zero drops its uniform arrays, which GLSL
// would not accept at size zero, and with no directional light SunLight is never called, whatever
// shadows says.
std::string LitFragmentShader(const LitFeatures& features) {
  // A bool arrives as 0 or 1, so shadows = true becomes "#define SHADOWS 1". The body tests values
  // with #if, so a feature that is off still needs its line, as 0.
  auto define = [](const char* name, int value) {
    return std::string("#define ") + name + " " + std::to_string(value) + "\n";
  };
  // GLSL wants #version ahead of everything but comments and white space, so it leads here and the
  // body carries none. A shadowTaps of 4 picks the four-lookup tent; another value falls to the
  // single lookup.
  return "#version 330 core\n" + define("DIRECTIONAL_LIGHTS", features.directionalLights) +
         define("POINT_LIGHTS", features.pointLights) + define("SHADOWS", features.shadows) +
         define("SHADOW_TAPS", features.shadowTaps) + define("FOG", features.fog) +
         define("TEXTURED", features.textured) + kLitFragmentBody;
}

}  // namespace ringroad
