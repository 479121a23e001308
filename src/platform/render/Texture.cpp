/*
 * Paints a square picture into 8-bit RGBA bytes, four to a pixel, row by row from y = 0. The bytes
 * are a mutable cache filled by the first read, with no lock, so the first read of one texture
 * must not happen on two threads at once.
 */
#include "platform/render/Texture.h"

#include <algorithm>

namespace ringroad {

Texture::Texture(std::string name, int size, Paint paint)
    : name_(std::move(name)), size_(size), paint_(std::move(paint)) {}

const std::vector<std::uint8_t>& Texture::pixels() const {
  if (!pixels_.empty()) return pixels_;
  pixels_.resize(static_cast<std::size_t>(size_) * size_ * 4);
  const float step = 1.0f / static_cast<float>(size_);
  std::uint8_t* p = pixels_.data();
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x, p += 4) {
      // Sampling at pixel centres keeps u and v inside 0..1: at size 256 the first u is 0.5/256
      // and the last 255.5/256.
      const glm::vec4 color =
          paint_((static_cast<float>(x) + 0.5f) * step, (static_cast<float>(y) + 0.5f) * step);
      for (int i = 0; i < 4; ++i) {
        // The added 0.5 makes the cast round to nearest: 0.5 becomes 127.5 + 0.5 = 128.
        p[i] = static_cast<std::uint8_t>(std::clamp(color[i], 0.0f, 1.0f) * 255.0f + 0.5f);
      }
    }
  }
  return pixels_;
}

glm::vec4 Texture::At(int x, int y) const {
  const std::uint8_t* p = &pixels()[(static_cast<std::size_t>(y) * size_ + x) * 4];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

}  // namespace ringroad
