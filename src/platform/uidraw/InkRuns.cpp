#include "platform/uidraw/InkRuns.h"

#include <algorithm>

namespace ringroad {
namespace {

// Rects that only touch share no pixel: the far edges belong to the neighbours.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

}  // namespace

void InkRuns::Add(UiInk ink, const Rect& bounds, std::size_t vertices) {
  if (vertices == 0) return;
  std::size_t& used = vertices_[static_cast<std::size_t>(ink)];
  // Runs alternate in ink, so the one before the last, if any, is of the other ink than the last.
  const bool joinsLast = !runs_.empty() && runs_.back().ink == ink;
  const bool joinsBeforeLast = !joinsLast && runs_.size() >= 2 && !OverlapsLastRun(bounds);
  if (joinsBeforeLast) {
    runs_[runs_.size() - 2].count += vertices;
  } else {
    if (!joinsLast) {
      runs_.push_back({ink, used, 0});
      lastRunBounds_.clear();
    }
    runs_.back().count += vertices;
    lastRunBounds_.push_back(bounds);
  }
  used += vertices;
}

bool InkRuns::OverlapsLastRun(const Rect& bounds) const {
  return std::ranges::any_of(lastRunBounds_,
                             [&](const Rect& drawn) { return Overlap(drawn, bounds); });
}

void InkRuns::Clear() {
  runs_.clear();
  lastRunBounds_.clear();
  vertices_ = {};
}

}  // namespace ringroad
