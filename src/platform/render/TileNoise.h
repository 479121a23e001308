#pragma once

#include <cstdint>

namespace ringroad {

// Value noise that repeats over the unit square, so textures made from it tile without seams.
// u and v run from 0 to 1; period is the number of lattice cells across; results lie in 0..1.
float TileNoise(float u, float v, int period, std::uint32_t seed);
// Octaves from period upwards, each twice as fine and half as strong.
float TileFractal(float u, float v, int period, int octaves, std::uint32_t seed);
// A repeatable number in 0..1 for a lattice cell, for scattering stones and rivets.
float CellRandom(int x, int y, std::uint32_t seed);

}  // namespace ringroad
