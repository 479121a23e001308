/*
 * Paints surfaces as functions from a point of a tile to a colour. A recipe usually takes a base
 * colour, scales it by noise factors near 1 for grain and wear, and adds lines with Band and dots
 * with Spots. Details mixed in last, such as paint and stones, keep their own colour instead of
 * taking on the shading beneath. The helpers expect u and v from 0 to 1, and each noise layer has
 * its own seed, so no two layers share a pattern.
 */
#include "platform/render/SurfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

#include "platform/render/TileNoise.h"

namespace ringroad {
namespace {

using glm::vec3;
using glm::vec4;

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

vec4 Opaque(const vec3& rgb) {
  return vec4(rgb, 1.0f);
}

// 1 inside a band of the given half width around centre (both in tile units), softened by a
// texel or so, repeating with the tile.
float Band(float t, float centre, float halfWidth) {
  float d = std::abs(t - centre);
  // The way round the tile's edge may be shorter: from 0.98 to a centre at 0 it is 0.02, not 0.98.
  d = std::min(d, 1.0f - d);
  // Coverage is one half exactly at halfWidth and runs from full to none over 1/256 of the tile.
  return std::clamp((halfWidth - d) * 256.0f + 0.5f, 0.0f, 1.0f);
}

// Scattered round spots, one chance per cell of a grid cells wide: pebbles, stones, rivets.
float Spots(float u, float v, int cells, float chance, float radius, std::uint32_t seed) {
  const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
  const int cx = static_cast<int>(x), cy = static_cast<int>(y);
  // A cell and seed must give the same number at every point of the cell, or its spot would fall
  // apart.
  if (CellRandom(cx, cy, seed) > chance) return 0;
  // For random values from 0 to 1 the centre stays within 0.25 to 0.75 of the cell, so a radius up
  // to 0.25 is never cut off at the cell's border.
  const float ox = 0.25f + 0.5f * CellRandom(cx, cy, seed + 1);
  const float oy = 0.25f + 0.5f * CellRandom(cx, cy, seed + 2);
  const float d = std::hypot(x - static_cast<float>(cx) - ox, y - static_cast<float>(cy) - oy);
  // Fades out over the last eighth of a cell, so a spot of radius 0.08 peaks at 0.64 and never
  // covers fully.
  return std::clamp((radius - d) * 8.0f, 0.0f, 1.0f);
}

// Returns a plain colour without alpha, so that Road can paint its lines over it.
vec3 Asphalt(float u, float v) {
  const float grain = TileFractal(u, v, 64, 2, 11) - 0.5f;
  const float wear = TileFractal(u, v, 4, 3, 12);
  vec3 color = vec3(0.23f, 0.24f, 0.26f) * (1.0f + 0.35f * grain);
  color *= 0.9f + 0.2f * wear;
  // Tyres polish two darker lines along the way.
  const float tyres = std::max(Band(u, 0.3f, 0.06f), Band(u, 0.7f, 0.06f));
  return color * (1.0f - 0.12f * tyres * (0.6f + 0.4f * TileNoise(u, v, 16, 13)));
}

vec4 Road(float u, float v) {
  vec3 color = Asphalt(u, v);
  const float line = 0.15f / 10.0f / 2;  // 0.15 m on a road 10 m wide
  // Three dashes a tile, each half paint and half gap: v 0.4 is 0.07 past the dash start at 1/3
  // and painted, v 0.55 is 0.22 past it and bare, as paint ends at 1/6.
  const float dash = v - std::floor(v * 3) / 3 < 1.0f / 6 ? 1.0f : 0.0f;
  const float centre = Band(u, 0.0f, line) * dash;
  // The centre line straddles the tile's border at u 0, so the road's edges meet around u 0.5;
  // each edge line sits 0.03 from there, 0.3 m on a 10 m road.
  const float edges = std::max(Band(u, 0.47f, line), Band(u, 0.53f, line));
  const float paint = 0.85f + 0.15f * TileNoise(u, v, 32, 14);
  color = glm::mix(color, vec3(0.95f, 0.78f, 0.15f) * paint, centre);
  color = glm::mix(color, vec3(0.92f) * paint, edges);
  return Opaque(color);
}

vec4 Grass(float u, float v) {
  const float coarse = TileFractal(u, v, 2, 2, 21);
  const float fine = TileFractal(u, v, 8, 2, 22);
  const float blades = TileNoise(u, v, 128, 23);
  // Broad patches choose between two greens; the finer layers only shade the result.
  vec3 color = glm::mix(vec3(0.27f, 0.48f, 0.2f), vec3(0.38f, 0.6f, 0.27f), coarse);
  color *= 0.88f + 0.24f * fine;
  return Opaque(color * (0.92f + 0.16f * blades));
}

vec4 Sand(float u, float v) {
  const float warp = TileFractal(u, v, 2, 2, 31);
  // A whole number of ripples, 12, brings the sine back to its starting phase at the tile's end;
  // warp bends the ripples by shifting that phase.
  const float ripples = 0.5f + 0.5f * std::sin(kTwoPi * (v * 12 + warp * 2));
  const float grain = TileNoise(u, v, 128, 32);
  vec3 color = vec3(0.8f, 0.66f, 0.43f) * (0.92f + 0.1f * ripples + 0.06f * grain);
  const float pebbles = Spots(u, v, 40, 0.18f, 0.18f, 33);
  return Opaque(glm::mix(color, vec3(0.55f, 0.48f, 0.4f), pebbles));
}

vec4 Dirt(float u, float v) {
  const float clods = TileFractal(u, v, 4, 3, 41);
  vec3 color = vec3(0.5f, 0.36f, 0.24f) * (0.8f + 0.4f * clods);
  const float ruts = std::max(Band(u, 0.3f, 0.05f), Band(u, 0.7f, 0.05f));
  color *= 1.0f - 0.2f * ruts * (0.5f + 0.5f * TileNoise(u, v, 8, 42));
  const float stones = Spots(u, v, 24, 0.25f, 0.22f, 43);
  // Stones go on after the ruts, so they are not darkened by them.
  return Opaque(glm::mix(color, vec3(0.62f, 0.58f, 0.52f), stones));
}

vec4 Snow(float u, float v) {
  const float hollows = TileFractal(u, v, 2, 3, 51);
  const float sparkle = TileNoise(u, v, 128, 52);
  // Hollows take the sky's blue; the tracks are pressed a little darker.
  vec3 color = glm::mix(vec3(0.74f, 0.8f, 0.9f), vec3(0.88f, 0.91f, 0.96f), hollows);
  const float tracks = std::max(Band(u, 0.32f, 0.04f), Band(u, 0.68f, 0.04f));
  color = glm::mix(color, vec3(0.72f, 0.78f, 0.88f), 0.25f * tracks * TileNoise(u, v, 4, 53));
  return Opaque(color * (0.97f + 0.05f * sparkle));
}

vec4 Concrete(float u, float v) {
  const float grain = TileNoise(u, v, 96, 61);
  const float stains = TileFractal(u, v, 4, 3, 62);
  vec3 color = vec3(0.62f, 0.62f, 0.6f) * (0.93f + 0.1f * grain);
  color *= 0.85f + 0.2f * stains;
  // Slab joints every 3 m on a 6 m tile.
  const float joints = std::max(std::max(Band(u, 0.0f, 0.003f), Band(u, 0.5f, 0.003f)),
                                std::max(Band(v, 0.0f, 0.003f), Band(v, 0.5f, 0.003f)));
  // Taking the largest of the four bands keeps a crossing no darker than a single joint.
  return Opaque(color * (1.0f - 0.35f * joints));
}

// Red and white every metre along a 2 m tile.
vec4 Kerb(float u, float v) {
  const vec3 paint = u < 0.5f ? vec3(0.78f, 0.12f, 0.1f) : vec3(0.93f, 0.93f, 0.9f);
  const float grime = TileFractal(u, v, 8, 2, 71);
  return Opaque(paint * (0.85f + 0.15f * grime));
}

// Slanting red and white panels, as track-side barriers are painted.
vec4 Barrier(float u, float v) {
  // Leans the panels: the change from red to white at u 0.5 when v is 0 has moved to u 0.25 when v
  // is 0.5.
  const float slant = u + v * 0.5f;
  const bool red = slant - std::floor(slant) < 0.5f;
  vec3 color = red ? vec3(0.78f, 0.12f, 0.1f) : vec3(0.93f, 0.93f, 0.9f);
  return Opaque(color * (0.88f + 0.12f * TileFractal(u, v, 8, 2, 81)));
}

vec4 Metal(float u, float v) {
  // Shrinking u to a fiftieth draws the noise out into long streaks along u.
  const float brushed = TileNoise(u * 0.02f, v, 128, 91);
  vec3 color = vec3(0.55f, 0.57f, 0.6f) * (0.9f + 0.15f * brushed);
  const float seams = std::max(Band(u, 0.0f, 0.004f), Band(v, 0.0f, 0.004f));
  // Chance 1 puts a spot in every cell, and the test on u then keeps those beside the seam at u 0.
  // It is a yes or no, so the band's own soft edge does not dim the rivets.
  const float rivets = Spots(u, v, 16, 1.0f, 0.08f, 92) * (Band(u, 0.0f, 0.04f) > 0 ? 1.0f : 0);
  color *= 1.0f - 0.4f * seams;
  return Opaque(glm::mix(color, vec3(0.75f), rivets));
}

vec4 Wood(float u, float v) {
  const int plank = static_cast<int>(u * 8);
  // Only the plank's number goes in, so a whole plank shares one tone.
  const float tone = CellRandom(plank, 0, 101);
  const float grain = 0.5f + 0.5f * std::sin(kTwoPi * (u * 64 + 3 * TileFractal(u, v, 4, 2, 102)));
  vec3 color = glm::mix(vec3(0.45f, 0.3f, 0.17f), vec3(0.6f, 0.42f, 0.25f), tone);
  color *= 0.88f + 0.12f * grain;
  // Measured within one of the eight planks, so the half width is scaled by 8 too: 0.02 of the
  // tile is 0.16 of a plank.
  const float gaps = Band(u * 8 - std::floor(u * 8), 0.0f, 0.02f * 8);
  return Opaque(color * (1.0f - 0.5f * gaps));
}

vec4 Rubber(float u, float v) {
  // Eight grooves a tile, each taking about a quarter of its spacing; brightness falls from 1.2 on
  // the ribs to 0.7 in the grooves.
  const float tread = Band(v * 8 - std::floor(v * 8), 0.0f, 0.12f);
  const float grain = TileNoise(u, v, 64, 111);
  return Opaque(vec3(0.08f) * (1.2f - 0.5f * tread) * (0.9f + 0.2f * grain));
}

}  // namespace

const std::vector<SurfaceRecipe>& SurfaceRecipes() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<SurfaceRecipe> recipes{
      {"asphalt", [](float u, float v) { return Opaque(Asphalt(u, v)); }},
      {"road", Road},
      {"grass", Grass},
      {"sand", Sand},
      {"dirt", Dirt},
      {"snow", Snow},
      {"concrete", Concrete},
      {"kerb", Kerb},
      {"barrier", Barrier},
      {"metal", Metal},
      {"wood", Wood},
      {"rubber", Rubber},
  };
  return recipes;
}

}  // namespace ringroad
