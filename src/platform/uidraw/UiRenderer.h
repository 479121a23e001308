#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/ui/Rect.h"
#include "platform/uidraw/Font.h"
#include "platform/uidraw/GlyphAtlas.h"
#include "platform/uidraw/QuadBatch.h"
#include "platform/uidraw/TextLayout.h"

namespace ringroad {

class GameObject;
class Image;
class Text;
class VectorShape;

// Draws the UI of every active object over the frame: images as plain coloured shapes with their
// fill and smooth rounded corners, text in the UI font baked at the pixel size it is shown at
// (with a dark outline where it asks for one, so it reads over any sky or ground), vector shapes
// with feathered edges, and the image and text on a button's own object tinted by the button's
// state; a pressed button sinks a little, with all it holds. Objects draw in hierarchy order,
// depth first, so later ones land on top.
class UiRenderer {
 public:
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Texels on a side of the glyph texture; a full one is emptied and baked afresh.
  static constexpr int kDefaultAtlasSize = 2048;

  // Needs the window's GL context current. A font that cannot be used gives a message naming it.
  static std::variant<std::unique_ptr<UiRenderer>, std::string> Create(
      const std::string& fontPath = kDefaultFontPath, int atlasSize = kDefaultAtlasSize);

  // Draws over a window of width x height pixels, blending and without depth test, and hands
  // that size to the CanvasScaler so pointer queries meet what was drawn.
  void Draw(int width, int height);

 private:
  UiRenderer(Font font, std::unique_ptr<QuadBatch> batch, int atlasSize);

  // Text sizes follow the widgets' scales, as their rects do.
  void DrawTree(const GameObject& object, const Rect& parentRect, float parentScale);
  // Buttons get a bevel: a lighter top edge and a darker bottom one.
  void DrawImage(const Image& image, const Rect& rect, glm::vec4 tint, bool bevelled);
  void DrawShape(const VectorShape& shape, const Rect& rect, float widgetScale);
  void DrawText(const Text& text, const Rect& rect, glm::vec4 tint, float widgetScale);
  // The glyphs' rims of that width, or with no width the glyphs themselves.
  void DrawGlyphs(const std::vector<PlacedGlyph>& glyphs, int pixelSize, int rimWidth,
                  glm::vec4 color);
  void Flush();

  Font font_;
  GlyphAtlas atlas_;
  std::unique_ptr<QuadBatch> batch_;
  glm::vec2 screen_{1.0f};
  float scale_ = 1;                      // window pixels per canvas pixel
  std::vector<UiVertex> shapeVertices_;  // reused from shape to shape
  std::vector<UiVertex> glyphVertices_;  // reused from text to text
};

}  // namespace ringroad
