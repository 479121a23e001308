/*
 * Lays out short strings in the default UI font and checks where the pens of the placed glyphs
 * stand, without drawing anything. The fixture loads the font afresh for each test. As y runs
 * upwards, a later line has a smaller pen.y, and glyphs with equal pen.y share a line.
 */
#include "platform/uidraw/TextLayout.h"

#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/uidraw/Font.h"
#include "platform/uidraw/UiRenderer.h"

namespace ringroad {
namespace {

constexpr int kPixelSize = 20;

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded = Font::Load(UiRenderer::kDefaultFontPath);
    // Load gives either a font or an error text, and the text is printed when the font is not
    // there.
    ASSERT_TRUE(std::holds_alternative<Font>(loaded)) << std::get<std::string>(loaded);
    font.emplace(std::move(std::get<Font>(loaded)));
  }

  float Advance(const PlacedGlyph& glyph) const {
    return font->Advance(glyph.glyph, -1, kPixelSize);
  }

  std::optional<Font> font;
};

TEST_F(TextLayoutTest, LongTextWrapsAtBlanksInsideTheRect) {
  const Rect rect{{10, 0}, {150, 300}};
  const std::string text = "the quick brown fox jumps over the lazy dog";
  const auto placed = LayOutText(*font, text, kPixelSize, rect, TextAnchor::UpperLeft);
  std::set<float> baselines;
  for (const PlacedGlyph& glyph : placed) {
    baselines.insert(glyph.pen.y);
    EXPECT_GE(glyph.pen.x, rect.min.x);
    EXPECT_LE(glyph.pen.x + Advance(glyph), rect.max().x + 1);
  }
  EXPECT_GE(baselines.size(), 3u);
  // A blank at which a line breaks gets no glyph, so n lines drop n - 1 of them: the 43 characters
  // on 4 lines would leave 40 glyphs, and 40 + 4 - 1 = 43.
  EXPECT_EQ(placed.size() + baselines.size() - 1, text.size())
      << "every character but the blanks the lines break at";
  EXPECT_FLOAT_EQ(placed.front().pen.x, rect.min.x);
}

TEST_F(TextLayoutTest, NewlinesBreakAndAnOverlongWordStaysWhole) {
  const Rect rect{{0, 0}, {40, 200}};
  const auto placed =
      LayOutText(*font, "ab\nc extraordinarily", kPixelSize, rect, TextAnchor::UpperLeft);
  // Two glyphs for ab, one for c and 15 for the long word; neither the newline nor the blank at
  // the second break is placed.
  ASSERT_EQ(placed.size(), 18u);
  EXPECT_EQ(placed[0].pen.y, placed[1].pen.y);
  EXPECT_GT(placed[1].pen.y, placed[2].pen.y) << "c starts a new line";
  EXPECT_FLOAT_EQ(placed[2].pen.x, 0);
  EXPECT_GT(placed[2].pen.y, placed[3].pen.y) << "the long word goes below c";
  for (std::size_t i = 4; i < placed.size(); ++i) EXPECT_EQ(placed[i].pen.y, placed[3].pen.y);
}

TEST_F(TextLayoutTest, TheAnchorPlacesTheTextInItsRect) {
  const Rect rect{{10, 20}, {200, 100}};
  const float ascent = font->Ascent(kPixelSize);
  const float descent = font->Descent(kPixelSize);
  const float across[] = {10, 110, 210};  // where the left edge, the middle or the right edge go
  // The rect spans y 20 to 120. Descent is a signed height added to the baseline: an ascent of 18
  // and a descent of -4 would give 102, 63 and 24.
  const float baselines[] = {120 - ascent, 70 - 0.5f * (ascent + descent), 20 - descent};
  for (int anchor = 0; anchor < 9; ++anchor) {
    // The anchors count row by row from the top: 5 is column 2, row 1, so the right edge is
    // checked against 210 and the baseline against the middle one.
    const int column = anchor % 3;
    const auto placed = LayOutText(*font, "Hi", kPixelSize, rect, static_cast<TextAnchor>(anchor));
    ASSERT_EQ(placed.size(), 2u);
    const float left = placed.front().pen.x;
    const float right = placed.back().pen.x + Advance(placed.back());
    const float measured[] = {left, 0.5f * (left + right), right};
    EXPECT_NEAR(measured[column], across[column], 1) << anchor;
    EXPECT_NEAR(placed.front().pen.y, baselines[anchor / 3], 1) << anchor;
  }
}

}  // namespace
}  // namespace ringroad
