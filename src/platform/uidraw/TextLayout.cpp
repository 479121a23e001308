/*
 * Turns a UTF-8 string into glyphs with pen positions. The text is decoded to code points, split
 * into lines of glyph indices that fit the rect's width, and then the block of lines is aligned in
 * the rect and a pen walks along each line. Breaking and placing both measure with the font's
 * kerned advances, so the two agree on a line's width.
 */
#include "platform/uidraw/TextLayout.h"

#include <cmath>

#include "platform/uidraw/Font.h"

namespace ringroad {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The bytes a sequence starting with `lead` takes; 0 for a byte no sequence starts with.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

// Malformed bytes each read as the replacement character.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    // The shift leaves just the lead's payload bits, 0x1F for two bytes. 0xC3 0xA9 gives 3, then 3
    // << 6 | 0x29 = 0xE9.
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      codepoint = (codepoint << 6) | (next & 0x3F);
    }
    decoded.push_back(valid ? codepoint : kReplacement);
    // After a bad sequence only one byte is skipped, so 0xC3 followed by 'A' gives a replacement
    // and still reads the 'A'.
    i += valid ? length : 1;
  }
  return decoded;
}

using Glyphs = std::vector<int>;

// The last glyph has no neighbour to kern with, hence the -1.
float WidthOf(const Font& font, const Glyphs& glyphs, int pixelSize) {
  float width = 0;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    width += font.Advance(glyphs[i], i + 1 < glyphs.size() ? glyphs[i + 1] : -1, pixelSize);
  }
  return width;
}

std::vector<Glyphs> BreakLines(const Font& font, const std::u32string& text, int pixelSize,
                               float maxWidth) {
  const int space = font.GlyphIndex(U' ');
  std::vector<Glyphs> lines;
  Glyphs line;
  Glyphs word;
  bool lineStarted = false;
  auto endWord = [&] {
    // The joined line is measured as a whole because kerning depends on the neighbours.
    Glyphs joined = line;
    if (lineStarted) joined.push_back(space);
    joined.insert(joined.end(), word.begin(), word.end());
    // The first word of a line is taken however wide it is, so an overlong word sticks out instead
    // of being split. The small slack keeps float rounding from breaking a line that fits exactly.
    if (lineStarted && WidthOf(font, joined, pixelSize) > maxWidth + 0.01f) {
      lines.push_back(std::move(line));
      line = std::move(word);
    } else {
      line = std::move(joined);
    }
    word.clear();
    lineStarted = true;
  };
  for (char32_t c : text) {
    if (c == U' ' || c == U'\n') {
      endWord();
      if (c == U'\n') {
        lines.push_back(std::move(line));
        line.clear();
        lineStarted = false;
      }
    } else {
      word.push_back(font.GlyphIndex(c));
    }
  }
  // Ends the last word, which no blank follows. Even empty text yields one empty line, so the line
  // count less one in LayOutText cannot wrap around.
  endWord();
  lines.push_back(std::move(line));
  return lines;
}

// How far across the free width a line starts, and how far down the free height the block does.
glm::vec2 AlignmentOf(TextAnchor anchor) {
  // Anchors have to be numbered across and then down in threes: 5 is column 2, row 1, giving (1,
  // 0.5).
  const int index = static_cast<int>(anchor);
  return {0.5f * static_cast<float>(index % 3), 0.5f * static_cast<float>(index / 3)};
}

}  // namespace

std::vector<PlacedGlyph> LayOutText(const Font& font, std::string_view utf8, int pixelSize,
                                    const Rect& rect, TextAnchor anchor) {
  const std::vector<Glyphs> lines = BreakLines(font, DecodeUtf8(utf8), pixelSize, rect.size.x);
  const float ascent = font.Ascent(pixelSize);
  const float lineHeight = font.LineHeight(pixelSize);
  const float blockHeight =
      ascent - font.Descent(pixelSize) + lineHeight * static_cast<float>(lines.size() - 1);
  const glm::vec2 alignment = AlignmentOf(anchor);
  // A block taller than the rect makes the free height negative, and a centred one then sticks out
  // equally above and below.
  const float top = rect.max().y - (rect.size.y - blockHeight) * alignment.y;

  std::vector<PlacedGlyph> placed;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const Glyphs& line = lines[row];
    const float width = WidthOf(font, line, pixelSize);
    const float baseline = std::round(top - ascent - lineHeight * static_cast<float>(row));
    float pen = std::round(rect.min.x + (rect.size.x - width) * alignment.x);
    for (std::size_t i = 0; i < line.size(); ++i) {
      // Only the stored position is rounded; the pen keeps its fraction so rounding errors do not
      // add up along the line.
      placed.push_back({line[i], {std::round(pen), baseline}});
      pen += font.Advance(line[i], i + 1 < line.size() ? line[i + 1] : -1, pixelSize);
    }
  }
  return placed;
}

}  // namespace ringroad
