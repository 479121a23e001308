#include "platform/device/Random.h"

namespace ringroad {

int Random::Range(int minInclusive, int maxExclusive) {
  // Widened, so the ends of the int range neither overflow nor wrap.
  const std::int64_t low = minInclusive;
  if (maxExclusive <= low + 1) return minInclusive;
  // Drawn by hand rather than with a standard distribution, whose results differ between
  // library versions, so a seed means the same run everywhere.
  const auto span = static_cast<std::uint32_t>(maxExclusive - low);
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  std::uint32_t draw;
  do {
    draw = Engine()();
  } while (draw >= limit);
  return static_cast<int>(low + draw % span);
}

}  // namespace ringroad
