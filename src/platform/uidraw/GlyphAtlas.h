#pragma once

#include <cstdint>
#include <unordered_map>

#include <glm/vec2.hpp>

namespace ringroad {

class Font;
struct GlyphBitmap;

// Glyphs baked on demand, each at the exact pixel size it is drawn at, into one single-channel
// texture. Needs a current GL context.
class GlyphAtlas {
 public:
  struct Entry {
    glm::ivec2 offset{0};  // bottom-left corner from the pen, y up
    glm::ivec2 size{0};
    glm::vec2 uvTopLeft{0.0f};
    glm::vec2 uvBottomRight{0.0f};
  };

  explicit GlyphAtlas(int size);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The largest size baked: a quarter of the texture's side, so even a tall glyph fits.
  int largestPixelSize() const { return size_ / 4; }
  // The baked glyph, baking it now if needed; null when the atlas has no room left for it or the
  // size is past largestPixelSize().
  const Entry* Get(const Font& font, int glyph, int pixelSize);
  // The same glyph's dark rim, baked as one: the cover of four copies of it moved `width` texels
  // diagonally, each laid at kRimOpacity over the others. One quad draws what took four; the
  // width is 1 to pixelSize.
  const Entry* GetRim(const Font& font, int glyph, int pixelSize, int width);
  static constexpr float kRimOpacity = 0.8f;
  // Forgets every glyph; what was drawn from the old ones must be drawn already.
  void Clear();

  unsigned texture() const { return texture_; }

 private:
  static constexpr int kPadding = 1;  // blank texels around each glyph so neighbours never bleed

  const Entry* Bake(std::uint64_t key, const GlyphBitmap& bitmap);

  const int size_;
  unsigned texture_ = 0;
  std::unordered_map<std::uint64_t, Entry> entries_;
  glm::ivec2 cursor_{0};  // where the next glyph goes on the current shelf
  int shelfHeight_ = 0;
};

}  // namespace ringroad
