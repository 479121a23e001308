#pragma once

#include <string>

namespace ringroad {

// The renderer's GLSL, in one place so that anything drawing the same frame uses the same text.

inline constexpr const char* kLitVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
uniform vec2 uTiling;
out vec3 vWorld;
flat out vec3 vNormal;
out vec4 vColor;
out vec4 vShadow;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = normalize(uNormalMatrix * aNormal);
  vColor = aColor;
  // Looking the shadow up a little off the surface keeps a lit face clear of its own shade.
  vShadow = uShadowMatrix * (world + vec4(vNormal * uShadowNormalOffset, 0.0));
  vUv = aUv / uTiling;
  gl_Position = uViewProjection * world;
}
)";

// What one build of the lit fragment shader does: the number of directional and point lights,
// the sun's shadow map, distance fog and a surface texture.
struct LitFeatures {
  int directionalLights = 0;
  int pointLights = 0;
  bool shadows = false;
  int shadowTaps = 4;  // 1 or 4 lookups, each blending 2x2 texels
  bool fog = false;
  bool textured = false;
  auto operator<=>(const LitFeatures&) const = default;
};

std::string LitFragmentShader(const LitFeatures& features);

inline constexpr const char* kShadowVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightModel;
void main() { gl_Position = uLightModel * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kShadowFragmentShader = R"(#version 330 core
void main() {}
)";

// Particles: a square facing the camera at each one's centre, its corners made from a shared
// unit square, drawn out into a streak along its motion where it has one.
inline constexpr const char* kParticleVertexShader = R"(#version 330 core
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

// The corners aCorner takes, drawn as a strip of two triangles.
inline constexpr float kParticleCorners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};

// A soft round spot, fogged like the world.
inline constexpr const char* kParticleFragmentShader = R"(#version 330 core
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

// One triangle over the whole screen, made from the vertex index alone. The view ray is linear
// across the screen, so it is found per corner and interpolated without perspective.
inline constexpr const char* kSkyVertexShader = R"(#version 330 core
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

// The sky: a gradient from the horizon up, a few flat cloud bands, and a far ring of low hills
// in the haze, so the horizon is never empty; below the hills the ground colour.
inline constexpr const char* kSkyFragmentShader = R"(#version 330 core
noperspective in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
  vec3 ray = normalize(vRay);
  float up = ray.y;
  float around = atan(ray.z, ray.x);
  vec3 color = up >= 0.0 ? mix(uHorizon, uTop, sqrt(up)) : mix(uHorizon, uBottom, sqrt(-up));
  if (up > 0.0) {
    // Clouds drift in bands across the sky, thinning towards the horizon and the zenith.
    float band = sin(up * 30.0 + 1.5 * sin(around * 2.0) + 0.6 * sin(around * 5.0 + 1.3));
    float puffs = smoothstep(0.1, 0.9, sin(around * 11.0 + 3.0 * sin(around * 3.0)));
    float cloud = smoothstep(0.75, 0.98, band) * puffs * smoothstep(0.05, 0.12, up) *
                  (1.0 - smoothstep(0.3, 0.5, up));
    // Lit by the same sky: white by day, a dim blue-grey under a night sky.
    vec3 cloudColor = min(uHorizon * 1.3 + 0.12, vec3(0.96, 0.97, 1.0));
    color = mix(color, cloudColor, 0.6 * cloud);
  }
  float hills = 0.03 + 0.018 * sin(around * 3.0 + 1.0) + 0.01 * sin(around * 7.0 + 2.0) +
                0.005 * sin(around * 19.0 + 0.5);
  float near = 0.018 + 0.012 * sin(around * 5.0 + 4.0) + 0.006 * sin(around * 13.0);
  vec3 far = mix(uBottom, uHorizon, 0.55) * vec3(0.85, 1.0, 0.9);
  if (up < hills) color = mix(far, uHorizon, 0.35);
  if (up < near) color = mix(far, uHorizon, 0.12) * 0.92;
  fragColor = vec4(color, 1.0);
}
)";

// One triangle over the whole screen, made from the vertex index alone.
inline constexpr const char* kScreenVertexShader = R"(#version 330 core
void main() {
  vec2 screen = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  gl_Position = vec4(screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One triangle over the whole screen with the frame's texture coordinates across it. Nothing but
// a lookup of a texture without mip levels, into a window without depth, is what a software
// rasteriser copies by its fast path rather than shading pixel by pixel.
inline constexpr const char* kStretchVertexShader = R"(#version 330 core
out vec2 vUv;
void main() {
  vUv = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kStretchFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFrame;
out vec4 fragColor;
void main() { fragColor = texture(uFrame, vUv); }
)";

// Smooths stair-stepped edges of a drawn frame: where the brightness of a pixel's four
// neighbours changes sharply, the pixel is blended with the neighbours along the edge rather than
// across it. Only those five texels are read, unfiltered: filtered lookups are what cost most on
// a software rasteriser.
inline constexpr const char* kEdgeFilterFragmentShader = R"(#version 330 core
uniform sampler2D uFrame;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  ivec2 last = textureSize(uFrame, 0) - 1;
  ivec2 p = ivec2(gl_FragCoord.xy);
  vec3 centre = texelFetch(uFrame, p, 0).rgb;
  vec3 north = texelFetch(uFrame, min(p + ivec2(0, 1), last), 0).rgb;
  vec3 south = texelFetch(uFrame, max(p - ivec2(0, 1), ivec2(0)), 0).rgb;
  vec3 east = texelFetch(uFrame, min(p + ivec2(1, 0), last), 0).rgb;
  vec3 west = texelFetch(uFrame, max(p - ivec2(1, 0), ivec2(0)), 0).rgb;
  float n = Luma(north), s = Luma(south), e = Luma(east), w = Luma(west), m = Luma(centre);
  float low = min(m, min(min(n, s), min(e, w)));
  float high = max(m, max(max(n, s), max(e, w)));
  // How far towards the neighbours on each axis: most along an edge that runs with the axis.
  vec2 along = vec2(s - n, w - e);
  float damp = max((n + s + e + w) * 0.03125, 1.0 / 128.0);
  along = min(abs(along) / (min(abs(along.x), abs(along.y)) + damp), vec2(4.0)) / 6.0;
  vec3 blended = centre * (1.0 - along.x - along.y) + along.x * 0.5 * (east + west) +
                 along.y * 0.5 * (north + south);
  bool edge = high - low >= max(0.04, high * 0.125);
  fragColor = vec4(edge ? blended : centre, 1.0);
}
)";

}  // namespace ringroad
