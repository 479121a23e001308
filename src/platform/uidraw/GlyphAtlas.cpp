/*
 * Keeps rendered glyphs in one texture so that later requests find them by key instead of
 * rasterising them again. On a miss the font's bitmap, or a rim computed from it, goes to Bake,
 * which uploads it and records where it lies. Space is handed out in shelves, left to right and
 * then onwards in y, and comes back only through Clear. A null result is not stored, so asking
 * again tries again.
 */
#include "platform/uidraw/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <epoxy/gl.h>

#include "platform/uidraw/Font.h"

namespace ringroad {

GlyphAtlas::GlyphAtlas(int size) : size_(size) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter needs mipmaps; with level 0 alone the texture would count as
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  Clear();
}

GlyphAtlas::~GlyphAtlas() {
  glDeleteTextures(1, &texture_);
}

// Resets only the bookkeeping: old texels stay until overwritten, and Entry pointers handed out
// earlier dangle.
void GlyphAtlas::Clear() {
  entries_.clear();
  cursor_ = {0, 0};
  shelfHeight_ = 0;
}

const GlyphAtlas::Entry* GlyphAtlas::Get(const Font& font, int glyph, int pixelSize) {
  // A glyph too large to fit is never rasterised: at absurd sizes that alone takes seconds.
  if (pixelSize < 1 || pixelSize > largestPixelSize()) return nullptr;
  const std::uint64_t key =
      (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint32_t>(glyph);
  if (auto it = entries_.find(key); it != entries_.end()) return &it->second;
  return Bake(key, font.Rasterize(glyph, pixelSize));
}

const GlyphAtlas::Entry* GlyphAtlas::GetRim(const Font& font, int glyph, int pixelSize, int width) {
  if (pixelSize < 1 || pixelSize > largestPixelSize() || width < 1 || width > pixelSize) {
    return nullptr;
  }
  // A width of at least 1 in the bits from 48 up keeps a rim's key apart from the plain glyph's,
  // which has zeros there for sizes below 65536.
  const std::uint64_t key = (static_cast<std::uint64_t>(width) << 48) |
                            (static_cast<std::uint64_t>(pixelSize) << 32) |
                            static_cast<std::uint32_t>(glyph);
  if (auto it = entries_.find(key); it != entries_.end()) return &it->second;
  const GlyphBitmap fill = font.Rasterize(glyph, pixelSize);
  if (fill.size.x == 0 || fill.size.y == 0) return Bake(key, fill);
  GlyphBitmap rim{fill.offset - width, fill.size + 2 * width, {}};
  rim.coverage.resize(static_cast<std::size_t>(rim.size.x) * rim.size.y);
  for (int y = 0; y < rim.size.y; ++y) {
    for (int x = 0; x < rim.size.x; ++x) {
      // The share of the background still showing through. One fully covering copy leaves 0.2,
      // stored as 204; two leave 0.04, stored as 245.
      float clear = 1;
      // The copies sit at each diagonal step of width from the rim's corner inset by width.
      for (const glm::ivec2 copy :
           {glm::ivec2(0, 0), glm::ivec2(2, 0), glm::ivec2(0, 2), glm::ivec2(2, 2)}) {
        const glm::ivec2 at = glm::ivec2(x, y) - copy * width;
        if (at.x < 0 || at.y < 0 || at.x >= fill.size.x || at.y >= fill.size.y) continue;
        const float cover = fill.coverage[static_cast<std::size_t>(at.y) * fill.size.x + at.x];
        clear *= 1 - kRimOpacity * cover / 255;
      }
      rim.coverage[static_cast<std::size_t>(y) * rim.size.x + x] =
          static_cast<unsigned char>(std::lround((1 - clear) * 255));
    }
  }
  return Bake(key, rim);
}

const GlyphAtlas::Entry* GlyphAtlas::Bake(std::uint64_t key, const GlyphBitmap& bitmap) {
  const glm::ivec2 padded = bitmap.size + 2 * kPadding;
  // With a side of 256 and the cursor at 250, a glyph 10 wide needs 12 with padding, so it opens a
  // new shelf past the tallest glyph of this one.
  if (cursor_.x + padded.x > size_) {
    cursor_ = {0, cursor_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (padded.x > size_ || cursor_.y + padded.y > size_) return nullptr;

  // The zeroed border is uploaded too, because the texture starts undefined and keeps old texels
  // after Clear.
  std::vector<unsigned char> texels(static_cast<std::size_t>(padded.x) * padded.y, 0);
  for (int row = 0; row < bitmap.size.y; ++row) {
    std::copy_n(bitmap.coverage.begin() + row * bitmap.size.x, bitmap.size.x,
                texels.begin() + (row + kPadding) * padded.x + kPadding);
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows are packed bytes; the default alignment of 4 would misread widths not divisible by four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, cursor_.x, cursor_.y, padded.x, padded.y, GL_RED,
                  GL_UNSIGNED_BYTE, texels.data());

  // Coverage rows run downwards, so the glyph's top row is the region's first.
  const glm::vec2 topLeft = glm::vec2(cursor_ + kPadding) / static_cast<float>(size_);
  const Entry entry{bitmap.offset, bitmap.size, topLeft,
                    topLeft + glm::vec2(bitmap.size) / static_cast<float>(size_)};
  cursor_.x += padded.x;
  shelfHeight_ = std::max(shelfHeight_, padded.y);
  return &entries_.emplace(key, entry).first->second;
}

}  // namespace ringroad
