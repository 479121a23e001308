#include "platform/device/Random.h"

namespace ringroad {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive + 1) return minInclusive;
  // Drawn by hand rather than with a standard distribution, whose results differ between
  // library versions, so a seed means the same run everywhere.
  const auto span =
      static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  std::uint32_t draw;
  do {
    draw = Engine()();
  } while (draw >= limit);
  return minInclusive + static_cast<int>(draw % span);
}

}  // namespace ringroad
