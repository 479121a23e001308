/*
 * Loads a TrueType file through stb_truetype and answers for its metrics, glyphs and bitmaps at a
 * pixel size. The font info points into the file's bytes, so a Font keeps both together for its
 * whole life. The library measures in font units, and each measurement goes through Scale, so text
 * layout and bitmaps agree for the same size.
 */
#include "platform/uidraw/Font.h"

#include <fstream>

#include <stb_truetype.h>

namespace ringroad {
namespace {

struct VerticalMetrics {
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
};

VerticalMetrics MetricsOf(const stbtt_fontinfo& info) {
  VerticalMetrics metrics;
  stbtt_GetFontVMetrics(&info, &metrics.ascent, &metrics.descent, &metrics.lineGap);
  return metrics;
}

}  // namespace

Font::Font() : info_(std::make_unique<stbtt_fontinfo>()) {}
// A move must leave the bytes at the same address, as moving a vector does, because the moved font
// info still points to them.
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

std::variant<Font, std::string> Font::Load(const std::string& path) {
  // Opened at the end, so that tellg gives the file's size.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return "UI font missing or unreadable: " + path;
  Font font;
  const std::streamoff size = file.tellg();
  if (size > 0) {
    font.data_.resize(static_cast<std::size_t>(size));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(font.data_.data()), size);
  }
  // Anything shorter than a font's table directory would be read past its end.
  constexpr std::size_t kDirectorySize = 12;
  // A short read sets the stream's fail state, so a partly read file is refused here as well.
  const int offset = !file || font.data_.size() < kDirectorySize
                         ? -1
                         : stbtt_GetFontOffsetForIndex(font.data_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(font.info_.get(), font.data_.data(), offset)) {
    return "UI font is not a TrueType font: " + path;
  }
  return font;
}

float Font::Scale(int pixelSize) const {
  // The size is that of the em square, not of ascent to descent: at 16 pixels, a font of 2048
  // units per em scales by 1/128.
  return stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(pixelSize));
}

int Font::GlyphIndex(char32_t codepoint) const {
  // Gives 0, the font's missing-glyph shape, for a codepoint it does not have.
  return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
}

float Font::Advance(int glyph, int nextGlyph, int pixelSize) const {
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
  // A negative nextGlyph means that nothing follows, so no kerning is added.
  if (nextGlyph >= 0) advance += stbtt_GetGlyphKernAdvance(info_.get(), glyph, nextGlyph);
  return static_cast<float>(advance) * Scale(pixelSize);
}

float Font::Ascent(int pixelSize) const {
  return static_cast<float>(MetricsOf(*info_).ascent) * Scale(pixelSize);
}

float Font::Descent(int pixelSize) const {
  return static_cast<float>(MetricsOf(*info_).descent) * Scale(pixelSize);
}

float Font::LineHeight(int pixelSize) const {
  const VerticalMetrics metrics = MetricsOf(*info_);
  // Descent is normally negative, so subtracting it adds to the height: 1900, -500 and a gap of
  // 100 make 2500 units.
  return static_cast<float>(metrics.ascent - metrics.descent + metrics.lineGap) * Scale(pixelSize);
}

GlyphBitmap Font::Rasterize(int glyph, int pixelSize) const {
  const float scale = Scale(pixelSize);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(info_.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
  GlyphBitmap bitmap;
  // The library's box has y down, so its bottom edge y1 is negated for y up: from y0 = -10 and y1
  // = 3 come an offset of -3 and a height of 13.
  bitmap.offset = {x0, -y1};
  bitmap.size = {x1 - x0, y1 - y0};
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);
  // A blank such as a space has an empty box and keeps an empty bitmap.
  if (!bitmap.coverage.empty()) {
    stbtt_MakeGlyphBitmap(info_.get(), bitmap.coverage.data(), bitmap.size.x, bitmap.size.y,
                          bitmap.size.x, scale, scale, glyph);
  }
  return bitmap;
}

}  // namespace ringroad
