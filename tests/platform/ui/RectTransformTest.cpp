/*
 * Checks the arithmetic that turns anchors, pivot, position and size into rectangles, and the
 * scaling from window pixels to canvas units. RectIn is tried against a given parent rectangle,
 * first plain and then with a local scale; RectOf walks real parents up to the canvas, whose size
 * comes from CanvasScaler. That size is static, so tests that depend on it set it themselves.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/CanvasScaler.h"

namespace ringroad {
namespace {

struct LayoutCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;
};

// The size is the span between the anchors plus sizeDelta, and the pivot point is placed at the
// same fraction of that span, moved by anchoredPosition. For "centred and moved" the anchors meet
// at 600,350, the move gives 570,390, and taking off half of 200 by 60 gives the corner 470,360.
// With stretched anchors a negative sizeDelta is a margin: 1000 - 20 leaves 980, 10 on either
// side.
TEST(RectTransform, FollowsItsAnchorsInsideTheParent) {
  Engine engine;
  auto* layout = GameObject::Create("Panel")->AddComponent<RectTransform>();
  const Rect parent{{100, 50}, {1000, 600}};
  const LayoutCase cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 100},
       {{550, 300}, {100, 100}}},
      {"centred and moved",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {-30, 40},
       {200, 60},
       {{470, 360}, {200, 60}}},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{100, 50}, {1000, 600}}},
      {"stretched with a margin",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -40},
       {{110, 70}, {980, 560}}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 50}, {{110, 70}, {200, 50}}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}, {{990, 600}, {100, 40}}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {{100, 570}, {1000, 80}}},
      {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {5, 0}, {0, 0}, {{105, 50}, {500, 600}}},
  };
  for (const LayoutCase& c : cases) {
    layout->anchorMin = c.anchorMin;
    layout->anchorMax = c.anchorMax;
    layout->pivot = c.pivot;
    layout->anchoredPosition = c.anchoredPosition;
    layout->sizeDelta = c.sizeDelta;
    const Rect rect = layout->RectIn(parent);
    EXPECT_EQ(rect.min, c.expected.min) << c.name;
    EXPECT_EQ(rect.size, c.expected.size) << c.name;
  }
}

TEST(RectTransform, AScaledWidgetGrowsAboutItsPivot) {
  Engine engine;
  GameObject* number = GameObject::Create("Number");
  auto* layout = number->AddComponent<RectTransform>();
  layout->sizeDelta = {100, 40};
  const Rect parent{{0, 0}, {1000, 600}};
  // The size becomes 100 * 1.5 by 40 * 2, which is 150 by 80. The centre pivot stays at 500,300,
  // so the corner moves to 425,260.
  number->transform().SetLocalScale(Vector3(1.5f, 2, 1));
  EXPECT_EQ(layout->RectIn(parent).min, glm::vec2(425, 260));
  EXPECT_EQ(layout->RectIn(parent).size, glm::vec2(150, 80));
  layout->pivot = {0, 0};
  EXPECT_EQ(layout->RectIn(parent).min, glm::vec2(500, 300)) << "a corner pivot stays put";
}

TEST(RectTransform, NestsInsideTheCanvasAndPassesThroughPlainObjects) {
  Engine engine;
  CanvasScaler::SetScreenSize(CanvasScaler::kReferenceResolution);
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* panel = GameObject::Create("Panel", canvas);
  auto* panelLayout = panel->AddComponent<RectTransform>();
  panelLayout->anchorMin = {1, 0};
  panelLayout->anchorMax = {1, 0};
  panelLayout->pivot = {1, 0};
  panelLayout->sizeDelta = {300, 200};
  // Has no RectTransform, so it passes its parent's rectangle on to the label unchanged.
  GameObject* group = GameObject::Create("Group", panel);
  GameObject* label = GameObject::Create("Label", group);
  auto* labelLayout = label->AddComponent<RectTransform>();
  labelLayout->anchorMin = {0, 0};
  labelLayout->anchorMax = {1, 0.5f};
  labelLayout->sizeDelta = {-20, 0};

  EXPECT_EQ(RectTransform::RectOf(*canvas), (Rect{{0, 0}, {1280, 720}}));
  EXPECT_EQ(RectTransform::RectOf(*panel), (Rect{{980, 0}, {300, 200}}));
  EXPECT_EQ(RectTransform::RectOf(*group), RectTransform::RectOf(*panel));
  // The anchors span the panel's width and its lower half, 300 by 100. The width loses 20 about
  // the centre, so x starts at 980 + 10.
  EXPECT_EQ(RectTransform::RectOf(*label), (Rect{{990, 0}, {280, 100}}));
}

// The scale is the geometric mean of the two ratios to 1280x720. At 2560x720 they are 2 and 1,
// giving the square root of 2, not 1.5, and the canvas is the window divided by that: about 1810
// by 509.
TEST(CanvasScaler, MatchesWidthAndHeightHalfAndHalf) {
  struct ScaleCase {
    glm::vec2 screen;
    float scale;
    glm::vec2 canvas;
  };
  const ScaleCase cases[] = {
      {{1280, 720}, 1.0f, {1280, 720}},
      {{2560, 1440}, 2.0f, {1280, 720}},
      {{640, 360}, 0.5f, {1280, 720}},
      {{2560, 720}, std::sqrt(2.0f), {1280 * std::sqrt(2.0f), 720 / std::sqrt(2.0f)}},
      {{1280, 1440}, std::sqrt(2.0f), {1280 / std::sqrt(2.0f), 720 * std::sqrt(2.0f)}},
  };
  for (const ScaleCase& c : cases) {
    CanvasScaler::SetScreenSize(c.screen);
    EXPECT_NEAR(CanvasScaler::scaleFactor(), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(CanvasScaler::canvasSize().x, c.canvas.x, 1e-3f);
    EXPECT_NEAR(CanvasScaler::canvasSize().y, c.canvas.y, 1e-3f);
    // The window's far corner must land on the canvas's far corner, which ties the conversion to
    // the size reported above.
    const glm::vec2 corner = CanvasScaler::ScreenToCanvas(c.screen);
    EXPECT_NEAR(corner.x, c.canvas.x, 1e-3f);
    EXPECT_NEAR(corner.y, c.canvas.y, 1e-3f);
  }
  CanvasScaler::SetScreenSize(CanvasScaler::kReferenceResolution);
}

}  // namespace
}  // namespace ringroad
