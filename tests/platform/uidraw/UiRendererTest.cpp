/*
 * Builds small UI scenes, draws them into a GL canvas at a chosen window size and checks the
 * pixels read back. The canvas is shared by the whole fixture suite, while each test gets its own
 * engine and renderer. Pixel rows count upwards from the bottom, and in a 1280x720 window one
 * reference pixel is one window pixel, so an object at offset 0 is centred on 640, 360. The last
 * test needs no canvas and checks only the errors from creating a renderer.
 */
#include "platform/uidraw/UiRenderer.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "GlCanvas.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VectorShape.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

const glm::u8vec4 kBlack{0, 0, 0, 255};
const glm::u8vec4 kRed{255, 0, 0, 255};
const glm::u8vec4 kGreen{0, 255, 0, 255};
const glm::u8vec4 kBlue{0, 0, 255, 255};
const glm::u8vec4 kWhite{255, 255, 255, 255};

// A UI object centred on its parent, `offset` from the centre, in reference pixels.
GameObject* MakeUi(const char* name, glm::vec2 offset, glm::vec2 size,
                   GameObject* parent = nullptr) {
  GameObject* object = GameObject::Create(name, parent);
  auto* layout = object->AddComponent<RectTransform>();
  // At 1280x720 a root with offset {50, 0} and size {100, 100} covers 640..740 x 310..410; the
  // ranges noted beside the tests' objects are worked out this way.
  layout->anchoredPosition = offset;
  layout->sizeDelta = size;
  return object;
}

Image* AddImage(GameObject* object, glm::u8vec4 color) {
  auto* image = object->AddComponent<Image>();
  image->color = glm::vec4(color) / 255.0f;
  return image;
}

// Alpha is left out because the empty background is opaque black, so its alpha is not 0 either.
bool Lit(glm::u8vec4 pixel) {
  return pixel.r || pixel.g || pixel.b;
}

// Tests the pixel's centre: for a rect starting at x 100, pixel 100 is in with 100.5 and pixel 99
// is out with 99.5.
bool PixelIn(const Rect& rect, int x, int y) {
  return rect.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

class UiRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { canvas = new GlCanvas; }
  static void TearDownTestSuite() { delete canvas; }

  void SetUp() override {
    // The canvas must have a working context before a renderer is made, so this check stops the
    // setup first.
    ASSERT_TRUE(canvas->ready()) << "no GL context: " << canvas->error();
    renderer = MakeRenderer(UiRenderer::kDefaultAtlasSize);
  }
  void TearDown() override {
    renderer.reset();
    // The input state and the scaler's screen size are static and outlive the test, so both are
    // put back for the next one.
    Input::Reset();
    CanvasScaler::SetScreenSize(CanvasScaler::kReferenceResolution);
  }

  static std::unique_ptr<UiRenderer> MakeRenderer(int atlasSize) {
    auto created = UiRenderer::Create(UiRenderer::kDefaultFontPath, atlasSize);
    // ASSERT macros work only in functions returning void, so a failure is recorded here and null
    // is returned.
    if (auto* error = std::get_if<std::string>(&created)) ADD_FAILURE() << *error;
    auto* made = std::get_if<std::unique_ptr<UiRenderer>>(&created);
    return made ? std::move(*made) : nullptr;
  }

  // Begin, Draw and Read have to run in this order. The pixels come back by value, so a test can
  // keep one render and compare it with a later one. Passing `with` draws the same scene with
  // another renderer, such as one with a small atlas.
  Pixels Render(int width, int height, UiRenderer* with = nullptr) {
    canvas->Begin(width, height);
    (with ? with : renderer.get())->Draw(width, height);
    return canvas->Read();
  }

  static GlCanvas* canvas;
  Engine engine;
  std::unique_ptr<UiRenderer> renderer;
};

GlCanvas* UiRendererTest::canvas = nullptr;

TEST_F(UiRendererTest, APanelCoversExactlyTheRectItsLayoutGives) {
  GameObject* panel = MakeUi("Panel", {100, 50}, {300, 200});
  auto* layout = panel->GetComponent<RectTransform>();
  // With anchors and pivot all at the lower left, anchoredPosition is the rect's lower left
  // corner, so the panel covers 100..400 x 50..250 in reference pixels.
  layout->anchorMin = layout->anchorMax = layout->pivot = glm::vec2(0.0f);
  AddImage(panel, kRed);

  struct SizeCase {
    glm::ivec2 window;
    Rect expected;  // window pixels
  };
  // The geometric mean of the two ratios, 1920 / 1280 = 1.5 and 720 / 720 = 1, about 1.22. The
  // panel then starts near 122.5, 61.2, so its edges fall between whole pixels.
  const float wide = std::sqrt(1.5f);  // the scale of a 1920x720 window
  const SizeCase cases[] = {
      {{1280, 720}, {{100, 50}, {300, 200}}},
      {{640, 360}, {{50, 25}, {150, 100}}},
      {{1920, 720}, {glm::vec2(100, 50) * wide, glm::vec2(300, 200) * wide}},
  };
  for (const SizeCase& c : cases) {
    const Pixels pixels = Render(c.window.x, c.window.y);
    int wrong = 0;
    for (int y = 0; y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) {
        // Each pixel has to match exactly, inside and outside, so even one blended pixel along an
        // edge counts as wrong.
        wrong += pixels.at(x, y) != (PixelIn(c.expected, x, y) ? kRed : kBlack);
      }
    }
    EXPECT_EQ(wrong, 0) << c.window.x << "x" << c.window.y;
  }
}

TEST_F(UiRendererTest, LaterObjectsDrawOnTopAndInactiveOnesNotAtAll) {
  GameObject* back = MakeUi("Back", {0, 0}, {400, 400});  // 440..840 x 160..560
  AddImage(back, kBlue);
  AddImage(MakeUi("Front", {0, 0}, {100, 100}, back), kGreen);  // 590..690 x 310..410
  AddImage(MakeUi("Over", {50, 0}, {100, 100}), kRed);          // 640..740
  GameObject* hidden = GameObject::Create("Hidden");            // the whole canvas
  AddImage(hidden, kWhite);
  // As the last root it would be drawn over the others, turning the probes below white if the
  // inactive state were ignored.
  hidden->SetActive(false);

  Pixels pixels = Render(1280, 720);
  // Of the visible objects, x 500 meets Back alone, 600 Back and Front, 700 Back and Over, and
  // 100, 100 none.
  EXPECT_EQ(pixels.at(500, 360), kBlue);
  EXPECT_EQ(pixels.at(600, 360), kGreen) << "a child over its parent";
  EXPECT_EQ(pixels.at(700, 360), kRed) << "a later root over an earlier one's child";
  EXPECT_EQ(pixels.at(100, 100), kBlack);

  // Only the parent is switched off. Front has to vanish with it, while Over, a root of its own,
  // stays.
  back->SetActive(false);
  pixels = Render(1280, 720);
  EXPECT_EQ(pixels.at(500, 360), kBlack);
  EXPECT_EQ(pixels.at(600, 360), kBlack) << "hidden with its parent";
  EXPECT_EQ(pixels.at(700, 360), kRed);
}

TEST_F(UiRendererTest, TextDrawsInItsColourInsideItsRect) {
  GameObject* label = MakeUi("Label", {0, 0}, {600, 120});  // 340..940 x 300..420
  auto* text = label->AddComponent<Text>();
  text->text = "Ringroad 123";
  text->fontSize = 48;
  text->color = {0, 1, 0, 1};
  const Rect rect{{340, 300}, {600, 120}};

  const Pixels pixels = Render(1280, 720);
  int inked = 0, solid = 0, stray = 0, foreign = 0;
  // Starting past the far corner and at -1 lets the first lit pixel set both ends of the ink's
  // bounding box.
  glm::ivec2 low{pixels.width, pixels.height}, high{-1};
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const glm::u8vec4 pixel = pixels.at(x, y);
      if (!Lit(pixel)) continue;
      if (!PixelIn(rect, x, y)) ++stray;
      // Catches a wrong tint on the fading edges too, since any red or blue at all counts.
      if (pixel.r || pixel.b) ++foreign;
      ++inked;
      solid += pixel.g == 255;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x, y));
    }
  }
  EXPECT_GT(solid, 1000) << "strokes fully in the text colour";
  EXPECT_EQ(stray, 0) << "nothing outside the rect";
  EXPECT_EQ(foreign, 0) << "only the text colour";
  EXPECT_NEAR(0.5f * (low.x + high.x), 640, 3) << "centred across";
  // The slack is wider than across because the ink box depends on the letters: the g hangs below
  // the baseline.
  EXPECT_NEAR(0.5f * (low.y + high.y), 360, 8) << "centred down";
  EXPECT_GT(high.x - low.x, 250);
  EXPECT_GT(high.y - low.y, 35);
}

TEST_F(UiRendererTest, TextAndPlatesStackInHierarchyOrderWhereTheyOverlap) {
  // Left: a red label over a blue plate; right: a red label hidden under a later green plate.
  auto label = [](const char* name, glm::vec2 offset) {
    auto* text = MakeUi(name, offset, {300, 120})->AddComponent<Text>();
    text->text = "HHHH";
    text->fontSize = 96;
    text->color = {1, 0, 0, 1};
  };
  // Creation order is drawing order here: plate, label, label, plate. Drawing all images first and
  // all text afterwards would get the left pair right but show the red label on top of the green
  // plate.
  AddImage(MakeUi("Under", {-300, 0}, {300, 120}), kBlue);
  label("Shown", {-300, 0});
  label("Hidden", {300, 0});
  AddImage(MakeUi("Over", {300, 0}, {300, 120}), kGreen);

  const Pixels pixels = Render(1280, 720);
  int shown = 0, hidden = 0;
  for (int y = 300; y < 420; ++y) {
    // The left columns span 340 - 150 to 340 + 150 and count only pure red; the right ones span
    // 940 - 150 to 940 + 150 and count anything but pure green, so even a faint trace of the label
    // fails.
    for (int x = 190; x < 490; ++x) shown += pixels.at(x, y) == kRed;
    for (int x = 790; x < 1090; ++x) hidden += pixels.at(x, y) != kGreen;
  }
  EXPECT_GT(shown, 1000) << "a label over its plate";
  EXPECT_EQ(hidden, 0) << "a plate drawn after a label covers it";
}

// The ink of a render in its bounding box, to compare drawings made at different places.
std::vector<glm::u8vec4> InkOf(const Pixels& pixels) {
  glm::ivec2 low{pixels.width, pixels.height}, high{-1};
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (!Lit(pixels.at(x, y))) continue;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x, y));
    }
  }
  std::vector<glm::u8vec4> ink;
  // With nothing lit, low stays beyond high, neither loop runs and only the closing entry is
  // returned.
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) ink.push_back(pixels.at(x, y));
  }
  // Adds the box's extent, so that boxes with equally many pixels still differ: 2 x 6 ends in 1, 5
  // and 3 x 4 in 2, 3.
  ink.push_back({high - low, 0, 0});
  return ink;
}

TEST_F(UiRendererTest, TextIsBakedAtThePixelSizeItIsShownAt) {
  GameObject* label = MakeUi("Label", {200, 100}, {600, 100});
  auto* layout = label->GetComponent<RectTransform>();
  layout->anchorMin = layout->anchorMax = layout->pivot = glm::vec2(0.0f);
  auto* text = label->AddComponent<Text>();
  text->text = "Speed 88";
  text->fontSize = 48;
  text->alignment = TextAnchor::LowerLeft;
  // This window shows everything at half scale: the rect's corner lands at 100, 50 and the 48 font
  // is 24 pixels high, just what the second layout asks for at full scale.
  const auto halfWindow = InkOf(Render(640, 360));

  // The same text at half the size in a full-size window: the same pixels, not a blurred copy.
  layout->anchoredPosition = {100, 50};
  layout->sizeDelta = {300, 50};
  text->fontSize = 24;
  const auto halfSize = InkOf(Render(1280, 720));
  // Two blank renders would be equal as well, so there has to be real ink to compare.
  EXPECT_GT(halfWindow.size(), 500u);
  EXPECT_TRUE(halfWindow == halfSize);
}

TEST_F(UiRendererTest, RoundedCornersFadeOverAPixelAndOutlinedTextHasADarkRim) {
  GameObject* plate = MakeUi("Plate", {0, 0}, {400, 200});  // 440..840 x 260..460
  AddImage(plate, kWhite)->cornerRadius = 50;
  Pixels pixels = Render(1280, 720);
  // The corner arc has its centre at 490, 310. The middle of this pixel is 48.5 off it on both
  // axes, about 68.6 away and so beyond the radius of 50.
  EXPECT_FALSE(Lit(pixels.at(441, 261))) << "the corner is cut away";
  EXPECT_EQ(pixels.at(640, 360), kWhite);
  EXPECT_EQ(pixels.at(445, 360), kWhite) << "the sides stay straight";
  int partial = 0;  // along the corner's arc, pixels neither empty nor full
  for (int y = 260; y < 310; ++y) {
    for (int x = 440; x < 490; ++x) {
      const int g = pixels.at(x, y).g;
      partial += g > 20 && g < 235;
    }
  }
  // A quarter circle of radius 50 is about 78 pixels long, so a fade one pixel wide has room for
  // more than 40 greys, where a hard edge would leave none.
  EXPECT_GT(partial, 40) << "a smooth edge, not a stair";

  // The plate has to go before the rim is counted: a faint grey from its rounded edge, say 20, 20,
  // 20, would pass the test for dark blue.
  plate->SetActive(false);
  GameObject* label = MakeUi("Label", {0, 0}, {600, 120});
  auto* text = label->AddComponent<Text>();
  text->text = "HUD";
  text->fontSize = 60;
  text->color = {0, 1, 0, 1};
  // The rim is a dark navy, told from the black canvas by its blue.
  const auto Dark = [](glm::u8vec4 p) { return p.b > 8 && p.g < 40; };
  auto darkPixels = [&](const Pixels& image) {
    int dark = 0;
    for (int y = 300; y < 420; ++y) {
      for (int x = 340; x < 940; ++x) dark += Dark(image.at(x, y));
    }
    return dark;
  };
  // Green text on black has no blue even where its edges fade, so the count starts at 0 and what
  // appears after the flag is set comes from the outline.
  EXPECT_EQ(darkPixels(Render(1280, 720)), 0);
  text->outline = true;
  EXPECT_GT(darkPixels(Render(1280, 720)), 300) << "a rim round the strokes";
}

TEST_F(UiRendererTest, FillsColourTheirShareOfTheRect) {
  GameObject* bar = MakeUi("Bar", {0, 0}, {400, 100});  // 440..840 x 310..410
  Image* image = AddImage(bar, kWhite);
  image->fillMethod = FillMethod::Horizontal;
  // Half of the 400 pixel width, filled from the left edge at 440, ends at x 640.
  image->SetFillAmount(0.5f);
  const Rect rect{{440, 310}, {400, 100}};
  Pixels pixels = Render(1280, 720);
  int wrong = 0;
  // The scan goes 10 pixels past the rect on each side, so a fill that spills over is caught as
  // well.
  for (int y = 300; y < 420; ++y) {
    for (int x = 430; x < 850; ++x)
      wrong += Lit(pixels.at(x, y)) != (PixelIn(rect, x, y) && x < 640);
  }
  EXPECT_EQ(wrong, 0) << "the left half only";

  // A clock face: the share of a turn clockwise from straight up.
  bar->GetComponent<RectTransform>()->sizeDelta = {200, 200};  // 540..740 x 260..460
  image->fillMethod = FillMethod::Radial360;
  for (float fill : {0.0f, 0.125f, 0.25f, 0.6f, 1.0f}) {
    image->SetFillAmount(fill);
    pixels = Render(1280, 720);
    wrong = 0;
    for (int y = 250; y < 470; ++y) {
      for (int x = 530; x < 750; ++x) {
        const glm::vec2 offset = glm::vec2(x, y) + 0.5f - glm::vec2(640, 360);
        // With x given before y, atan2 measures clockwise from straight up: offset {50, 0} gives a
        // quarter turn, 0.25, and {-50, 0} gives -0.25, which the next line makes 0.75.
        float turns = std::atan2(offset.x, offset.y) / (2 * std::numbers::pi_v<float>);
        if (turns < 0) turns += 1;
        const bool inside = std::abs(offset.x) < 100 && std::abs(offset.y) < 100;
        // Close to the two edges of the sector and at its centre, rounding may decide whether a
        // pixel is lit, so those inside the square are skipped. Pixels outside the square are
        // still checked and have to stay dark.
        const bool nearEdge = std::abs(turns - fill) < 0.01f || turns < 0.01f || turns > 0.99f ||
                              glm::length(offset) < 3;
        if (inside && nearEdge) continue;
        wrong += Lit(pixels.at(x, y)) != (inside && turns < fill);
      }
    }
    EXPECT_EQ(wrong, 0) << "fill " << fill;
  }
}

TEST_F(UiRendererTest, AButtonTintsItsGraphicByItsState) {
  InputSystem input;
  EventSystem events;
  engine.AddSystem(&input);
  engine.AddSystem(&events);
  GameObject* object = MakeUi("Play", {0, 0}, {200, 80});  // 540..740 x 320..400
  AddImage(object, kWhite);
  auto* button = object->AddComponent<Button>();

  struct Step {
    const char* what;
    glm::vec2 mouse;
    bool down;
    bool interactable;
    int grey;  // over black: the tint's grey times its alpha
  };
  // The steps run in order on one button, each starting from the state the last one left: the
  // pointer hovers before it presses, and the final step releases the mouse while the button is
  // switched off.
  const Step steps[] = {
      {"normal", {100, 100}, false, true, 255},
      {"hovered", {640, 360}, false, true, 245},
      {"pressed", {640, 360}, true, true, 200},
      {"not interactable", {640, 360}, false, false, 100},
  };
  for (const Step& step : steps) {
    button->interactable = step.interactable;
    Input::QueueMouseMove(step.mouse);
    Input::QueueMouseButton(step.down, step.mouse);
    // Queued input reaches the button only through a frame of the engine, so it has to run between
    // queueing and rendering.
    engine.Frame(1.0f / 60);
    // This point stays on the plate in every state, even when a press lowers it by 3 pixels.
    const glm::u8vec4 pixel = Render(1280, 720).at(600, 350);
    EXPECT_NEAR(pixel.r, step.grey, 1) << step.what;
    EXPECT_EQ(pixel.r, pixel.b) << step.what;
  }
}

TEST_F(UiRendererTest, VectorShapesDrawAboutTheirRectsCentreWithSmoothEdges) {
  // The 10 pixel rect only sets the centre; the paths reach 100 pixels from it and are not clipped
  // to the rect.
  auto* shape = MakeUi("Shape", {100, 0}, {10, 10})->AddComponent<VectorShape>();  // at 740, 360
  // In window pixels the triangle has its corners at 640, 280, at 840, 280 and at 740, 440. The
  // second path, with width 4, is a line along y 260 covering 258..262, so a probe at 254 is clear
  // of it.
  shape->paths.push_back({{{-100, -80}, {100, -80}, {0, 80}}, {0, 1, 0, 1}});
  shape->paths.push_back({{{-100, -100}, {100, -100}}, {1, 0, 0, 1}, 4});
  for (const int scale : {1, 2}) {
    const Pixels pixels = Render(1280 / scale, 720 / scale);
    // Probes stay in reference pixels and are divided for the smaller window: 740, 360 reads pixel
    // 370, 180 at scale 2.
    const auto at = [&](int x, int y) { return pixels.at(x / scale, y / scale); };
    EXPECT_EQ(at(740, 360), kGreen) << "solid inside, at window scale " << scale;
    // At this height the slanted side stands at about x 727, so 650 is well outside the triangle
    // though within its width.
    EXPECT_FALSE(Lit(at(650, 420))) << "clear outside the slanted side";
    EXPECT_EQ(at(740, 260), kRed) << "the line below";
    EXPECT_FALSE(Lit(at(740, 254)));
    int partial = 0;
    for (int y = 0; y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x)
        partial += pixels.at(x, y).g > 20 && pixels.at(x, y).g < 235;
    }
    // Each of the two slanted sides crosses 160 rows at full scale and 80 at half, so the number
    // of faded pixels shrinks with the scale and the limit with it.
    EXPECT_GT(partial, 150 / scale) << "the slanted sides fade, not stair-step";
  }
}

TEST_F(UiRendererTest, APressedButtonSinksWithWhatItHolds) {
  GameObject* object = MakeUi("Button", {0, 0}, {200, 80});  // 540..740 x 320..400
  AddImage(object, kWhite);
  auto* button = object->AddComponent<Button>();
  AddImage(MakeUi("Badge", {0, 0}, {20, 20}, object), kRed);  // 630..650 x 350..370
  // Returns the first row from the bottom where column x satisfies `lit`, or -1 if none does.
  // Column 560 meets only the plate, column 640 the badge as well.
  const auto lowest = [](const Pixels& pixels, int x, auto lit) {
    for (int y = 0; y < pixels.height; ++y) {
      if (lit(pixels.at(x, y))) return y;
    }
    return -1;
  };
  const auto any = [](glm::u8vec4 p) { return Lit(p); };
  // Asking for little green keeps the white plate, plain or tinted grey, from being taken for the
  // badge.
  const auto red = [](glm::u8vec4 p) { return p.r > 100 && p.g < 50; };
  Pixels pixels = Render(1280, 720);
  EXPECT_EQ(lowest(pixels, 560, any), 320);
  EXPECT_EQ(lowest(pixels, 640, red), 350);
  // The held state is set directly, without input or an engine frame, and the next draw already
  // shows the button 3 pixels lower.
  button->SetHeld(true);
  pixels = Render(1280, 720);
  EXPECT_EQ(lowest(pixels, 560, any), 317);
  EXPECT_EQ(lowest(pixels, 640, red), 347) << "its children go down with it";
}

TEST_F(UiRendererTest, AnAbsurdFontSizeDrawsAtTheLargestSizeTheScreenShows) {
  auto* text = MakeUi("Label", {0, 0}, {1280, 720})->AddComponent<Text>();
  text->text = std::string(1, 'W');  // not "W": GCC 12 warns falsely (-Wrestrict) on it
  text->fontSize = 100000;
  const Pixels pixels = Render(1280, 720);
  int inked = 0, top = -1;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (!Lit(pixels.at(x, y))) continue;
      ++inked;
      // Rows are visited from the bottom up, so this ends as the highest inked row. Below 719 it
      // means the window's last row is empty.
      top = y;
    }
  }
  EXPECT_GT(inked, 10000) << "the glyph is drawn, not dropped";
  EXPECT_LT(top, 719) << "and whole, not cut by the window's edge";
}

TEST_F(UiRendererTest, AFullGlyphAtlasStartsOverWithoutSpoilingTheFrame) {
  // Each line alone fits a 256-texel atlas at this size; both together do not.
  GameObject* top = MakeUi("Top", {0, 150}, {1200, 200});
  auto* first = top->AddComponent<Text>();
  // The two lines have no letter in common, so neither can reuse a glyph the other has put in the
  // atlas.
  first->text = "ABCDEFGHIJKLM";
  first->fontSize = 64;
  GameObject* bottom = MakeUi("Bottom", {0, -150}, {1200, 200});
  auto* second = bottom->AddComponent<Text>();
  second->text = "NOPQRSTUVWXYZ";
  second->fontSize = 64;

  // Each render gets a new renderer and so begins with an empty atlas. The temporary lives until
  // the end of the full expression, long enough for Render to finish with it.
  const auto both = Render(1280, 720, MakeRenderer(256).get());
  bottom->SetActive(false);
  const auto topAlone = Render(1280, 720, MakeRenderer(256).get());
  bottom->SetActive(true);
  top->SetActive(false);
  const auto bottomAlone = Render(1280, 720, MakeRenderer(256).get());

  int inked = 0, wrong = 0;
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) {
      // The labels cover rows 410..610 and 110..310, so row 360 parts them and the two single
      // renders make up the expected picture. Upper glyphs overwritten when the atlas starts over
      // would show up as wrong pixels.
      const glm::u8vec4 alone = y >= 360 ? topAlone.at(x, y) : bottomAlone.at(x, y);
      inked += Lit(alone);
      wrong += both.at(x, y) != alone;
    }
  }
  EXPECT_GT(inked, 10000);
  EXPECT_EQ(wrong, 0);
}

TEST_F(UiRendererTest, TinyAndEmptyWindowsDrawWithoutHarm) {
  // A radial image and a text together put both kinds of drawing through the degenerate sizes.
  AddImage(MakeUi("Panel", {0, 0}, {300, 300}), kRed)->fillMethod = FillMethod::Radial360;
  auto* text = MakeUi("Label", {0, 0}, {300, 100})->AddComponent<Text>();
  text->text = "Level complete";
  text->fontSize = 30;

  EXPECT_EQ(Render(1, 1).data.size(), 1u);
  for (glm::ivec2 size : {glm::ivec2(0, 0), glm::ivec2(0, 720), glm::ivec2(1280, 0)}) {
    // These windows have no pixels to read back, so the renderer is called directly; the test is
    // that it returns and still works afterwards.
    renderer->Draw(size.x, size.y);
  }
  // The panel covers y 210..510 and the label only 310..410, so this point shows the panel without
  // any text.
  EXPECT_EQ(Render(1280, 720).at(600, 260), kRed) << "drawing goes on as before";
}

TEST(UiRendererCreate, AMissingOrBrokenFontNamesItsFile) {
  auto missing = UiRenderer::Create("/no/such/folder/DejaVuSans.ttf");
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_EQ(std::get<std::string>(missing),
            "UI font missing or unreadable: /no/such/folder/DejaVuSans.ttf");

  const TempDir temp;
  const std::filesystem::path notAFont = temp.path() / "not-a-font.ttf";
  // This file exists and can be read, so creation gets past the missing-file error and has to
  // reject the contents with a message of its own.
  WriteFile(notAFont, "hello");
  auto broken = UiRenderer::Create(notAFont.string());
  ASSERT_TRUE(std::holds_alternative<std::string>(broken));
  EXPECT_EQ(std::get<std::string>(broken), "UI font is not a TrueType font: " + notAFont.string());
}

}  // namespace
}  // namespace ringroad
