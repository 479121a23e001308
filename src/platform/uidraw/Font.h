#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

struct stbtt_fontinfo;

namespace ringroad {

// A glyph's coverage as one byte a pixel, rows from the top, and where its bottom-left corner
// sits relative to the pen on the baseline (y up).
struct GlyphBitmap {
  glm::ivec2 offset{0};
  glm::ivec2 size{0};
  std::vector<unsigned char> coverage;
};

// A TrueType font's metrics and outlines at any pixel size; the size is the em height in pixels.
class Font {
 public:
  // The font in a file, or a message naming the file when it cannot be read or is no font.
  static std::variant<Font, std::string> Load(const std::string& path);

  Font(Font&&) noexcept;
  Font& operator=(Font&&) noexcept;
  ~Font();

  int GlyphIndex(char32_t codepoint) const;
  // How far the pen moves after the glyph, kerning with the next one included (-1: none).
  float Advance(int glyph, int nextGlyph, int pixelSize) const;
  float Ascent(int pixelSize) const;
  float Descent(int pixelSize) const;  // below the baseline, so negative
  float LineHeight(int pixelSize) const;
  GlyphBitmap Rasterize(int glyph, int pixelSize) const;

 private:
  Font();
  float Scale(int pixelSize) const;

  std::vector<unsigned char> data_;
  std::unique_ptr<stbtt_fontinfo> info_;  // points into data_
};

}  // namespace ringroad
