/*
 * Makes repeatable noise by hashing lattice corners and blending between them. TileNoise wraps the
 * corner numbers so that opposite edges share values, and TileFractal sums several such layers.
 * Nothing is stored, so equal arguments give equal results.
 */
#include "platform/render/TileNoise.h"

#include <cmath>

namespace ringroad {
namespace {

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

int Wrap(int i, int period) {
  // The remainder takes the sign of i: with period 8, -1 gives -1, which becomes 7.
  const int r = i % period;
  return r < 0 ? r + period : r;
}

float Smooth(float t) {
  // The slope is zero at 0 and 1, so neighbouring cells meet without a crease.
  return t * t * (3 - 2 * t);
}

}  // namespace

float CellRandom(int x, int y, std::uint32_t seed) {
  // The low 24 bits fit a float exactly, so both 0 and 1 can come out.
  return static_cast<float>(
             Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) & 0xffffffu) /
         static_cast<float>(0xffffffu);
}

float TileNoise(float u, float v, int period, std::uint32_t seed) {
  const float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
  auto at = [&](int i, int j) { return CellRandom(Wrap(i, period), Wrap(j, period), seed); };
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
  return top + (bottom - top) * fy;
}

float TileFractal(float u, float v, int period, int octaves, std::uint32_t seed) {
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    // Shifting keeps the period whole, so each octave still tiles; the changed seed gives it a
    // lattice of its own.
    sum += TileNoise(u, v, period << i, seed + static_cast<std::uint32_t>(i)) * weight;
    total += weight;
    weight *= 0.5f;
  }
  // Three octaves weigh 1 + 0.5 + 0.25 = 1.75, and dividing by that keeps the result in 0..1.
  // There must be at least one octave.
  return sum / total;
}

}  // namespace ringroad
