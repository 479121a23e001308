#include "platform/uidraw/GlyphAtlas.h"

#include <algorithm>
#include <vector>

#include <epoxy/gl.h>

#include "platform/uidraw/Font.h"

namespace ringroad {

GlyphAtlas::GlyphAtlas(int size) : size_(size) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const std::vector<unsigned char> white(kWhiteSize * kWhiteSize, 255);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteSize, kWhiteSize, GL_RED, GL_UNSIGNED_BYTE,
                  white.data());
  Clear();
}

GlyphAtlas::~GlyphAtlas() {
  glDeleteTextures(1, &texture_);
}

void GlyphAtlas::Clear() {
  entries_.clear();
  cursor_ = {kWhiteSize, 0};
  shelfHeight_ = kWhiteSize;
}

glm::vec2 GlyphAtlas::whiteUv() const {
  return glm::vec2(0.5f * kWhiteSize / static_cast<float>(size_));
}

const GlyphAtlas::Entry* GlyphAtlas::Get(const Font& font, int glyph, int pixelSize) {
  // A glyph too large to fit is never rasterised: at absurd sizes that alone takes seconds.
  if (pixelSize < 1 || pixelSize > largestPixelSize()) return nullptr;
  const std::uint64_t key =
      (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint32_t>(glyph);
  if (auto it = entries_.find(key); it != entries_.end()) return &it->second;

  const GlyphBitmap bitmap = font.Rasterize(glyph, pixelSize);
  const glm::ivec2 padded = bitmap.size + 2 * kPadding;
  if (cursor_.x + padded.x > size_) {
    cursor_ = {0, cursor_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (padded.x > size_ || cursor_.y + padded.y > size_) return nullptr;

  std::vector<unsigned char> texels(static_cast<std::size_t>(padded.x) * padded.y, 0);
  for (int row = 0; row < bitmap.size.y; ++row) {
    std::copy_n(bitmap.coverage.begin() + row * bitmap.size.x, bitmap.size.x,
                texels.begin() + (row + kPadding) * padded.x + kPadding);
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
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
