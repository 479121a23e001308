#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace ringroad {

class Font;

// A glyph ready to draw: its pen position on the baseline, in whole window pixels.
struct PlacedGlyph {
  int glyph = 0;
  glm::vec2 pen{0.0f};
};

// Lays UTF-8 text out inside a rect (window pixels, y up): lines break at '\n' and, where a line
// would grow wider than the rect, at the blank before the word that overflows; each line is
// aligned as the anchor says. Lines that do not fit the rect's height still draw.
std::vector<PlacedGlyph> LayOutText(const Font& font, std::string_view utf8, int pixelSize,
                                    const Rect& rect, TextAnchor anchor);

}  // namespace ringroad
