/*
 * Checks how UI elements are gathered into runs of one ink without changing what covers what. An
 * element may join an earlier run of its ink if it overlaps nothing drawn after that run;
 * otherwise it opens a new one. The expected runs give the ink, the first vertex and the vertex
 * count, with vertices numbered separately for each ink.
 */
#include "platform/uidraw/InkRuns.h"

#include <vector>

#include <gtest/gtest.h>

namespace ringroad {
namespace {

// Six vertices an element, as a quad has.
struct Element {
  UiInk ink;
  Rect bounds;
};

std::vector<InkRun> RunsOf(const std::vector<Element>& elements) {
  InkRuns runs;
  for (const Element& element : elements) runs.Add(element.ink, element.bounds, 6);
  return runs.runs();
}

constexpr UiInk P = UiInk::Plain;
constexpr UiInk G = UiInk::Glyph;
const Rect kLeftButton{{0, 0}, {100, 40}};
const Rect kLeftLabel{{10, 10}, {80, 20}};
const Rect kRightButton{{200, 0}, {100, 40}};
const Rect kRightLabel{{210, 10}, {80, 20}};
const Rect kBesideLeftLabel{{90, 10}, {20, 20}};  // touches the left label's right edge

// In the second case the repeated plate overlaps the left label, so it opens a run at plain vertex
// 6. The right label is clear of that plate and goes back to the first glyph run, making it 12
// long.
TEST(InkRuns, ElementsThatOverlapNothingDrawnLaterShareARunOfTheirInk) {
  struct Case {
    const char* what;
    std::vector<Element> elements;
    std::vector<InkRun> runs;
  };
  const Case cases[] = {
      {"two labelled buttons: both plates, then both labels",
       {{P, kLeftButton}, {G, kLeftLabel}, {P, kRightButton}, {G, kRightLabel}},
       {{P, 0, 12}, {G, 0, 12}}},
      {"a plate over a label keeps its place, and a label clear of it goes under it",
       {{P, kLeftButton}, {G, kLeftLabel}, {P, kLeftButton}, {G, kRightLabel}},
       {{P, 0, 6}, {G, 0, 12}, {P, 6, 6}}},
      {"a plate only touching a label joins the earlier plates",
       {{P, kLeftButton}, {G, kLeftLabel}, {P, kBesideLeftLabel}},
       {{P, 0, 12}, {G, 0, 6}}},
      {"one ink all along is one run", {{G, kLeftLabel}, {G, kLeftLabel}}, {{G, 0, 12}}},
  };
  for (const Case& c : cases) EXPECT_EQ(RunsOf(c.elements), c.runs) << c.what;
}

TEST(InkRuns, AnElementNeverJumpsOverARunOfItsOwnInk) {
  // The last plate overlaps neither label, but the middle plate, drawn after the first, is of its
  // own ink and must stay under it.
  const auto runs = RunsOf(
      {{P, kRightButton}, {G, kRightLabel}, {P, kLeftButton}, {G, kLeftLabel}, {P, kLeftButton}});
  ASSERT_EQ(runs.size(), 3u);
  // Two plates of six vertices come before it, so it starts at plain vertex 12.
  EXPECT_EQ(runs.back(), (InkRun{P, 12, 6}));
}

TEST(InkRuns, ClearingStartsAfreshAndEmptyElementsAddNothing) {
  InkRuns runs;
  runs.Add(P, kLeftButton, 6);
  // With no vertices it must not open a glyph run.
  runs.Add(G, kLeftLabel, 0);
  ASSERT_EQ(runs.runs().size(), 1u);
  runs.Clear();
  runs.Add(G, kLeftLabel, 6);
  // The start of 0 shows that clearing also resets the vertex numbering.
  EXPECT_EQ(runs.runs(), (std::vector<InkRun>{{G, 0, 6}}));
}

}  // namespace
}  // namespace ringroad
