#include "platform/core/PlacementWatch.h"

#include <cstring>

namespace ringroad {
namespace {

// Bit for bit rather than by value, so that 0 and -0 count as a change, which is the safe side.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

bool PlacementWatch::Unchanged(const Transform& transform) const {
  std::size_t level = 0;
  for (const Transform* at = &transform; at; at = at->parent(), ++level) {
    if (level == chain_.size()) return false;
    const Local& seen = chain_[level];
    if (!SameBits(seen.position, at->localPosition) ||
        !SameBits(seen.rotation, at->localRotation) || !SameBits(seen.scale, at->localScale)) {
      return false;
    }
  }
  return level == chain_.size();
}

void PlacementWatch::Note(const Transform& transform, bool trusted) {
  chain_.clear();
  if (!trusted) return;
  for (const Transform* at = &transform; at; at = at->parent()) {
    chain_.push_back({at->localPosition, at->localRotation, at->localScale});
  }
}

}  // namespace ringroad
