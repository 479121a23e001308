#pragma once

#include <cstdint>
#include <random>

namespace ringroad {

// The game's one source of chance, seeded so a headless run replays exactly.
class Random {
 public:
  static void Seed(std::uint32_t seed) { Engine().seed(seed); }
  // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);

 private:
  static std::mt19937& Engine() {
    static std::mt19937 engine(5489u);
    return engine;
  }
};

}  // namespace ringroad
