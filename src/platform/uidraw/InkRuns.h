#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/ui/Rect.h"

namespace ringroad {

// What a UI element's pixels are made of: plain colour (cut by a rounded outline where it has
// one) or the glyph texture's coverage. Each has a shader of its own, so that no pixel pays for
// the work of the other.
enum class UiInk { Plain, Glyph };

// A stretch of the frame's elements drawn in one call: `count` vertices of one ink, from
// `first` among that ink's vertices.
struct InkRun {
  UiInk ink = UiInk::Plain;
  std::size_t first = 0;
  std::size_t count = 0;
  bool operator==(const InkRun&) const = default;
};

// Sorts the frame's elements, in the order they are drawn, into as few runs of one ink as keep
// the picture: only where two elements overlap does it matter which comes first, so an element
// joins the run of its ink before the last one when it overlaps nothing in the last one. The
// runs of an ink keep its elements in their order, one after the other.
class InkRuns {
 public:
  // An element of `vertices` vertices in `ink`, inside `bounds` (window pixels).
  void Add(UiInk ink, const Rect& bounds, std::size_t vertices);
  const std::vector<InkRun>& runs() const { return runs_; }
  void Clear();

 private:
  bool OverlapsLastRun(const Rect& bounds) const;

  std::vector<InkRun> runs_;
  std::vector<Rect> lastRunBounds_;        // each element's in the last run
  std::array<std::size_t, 2> vertices_{};  // so far of each ink
};

}  // namespace ringroad
