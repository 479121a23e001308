/*
 * Walks the trees of UI objects on each draw, turning images, vector shapes and text into vertices
 * for one shared batch, which goes out with the window size and the glyph atlas texture. Rects
 * travel down the tree in canvas units and are multiplied by the window scale just before an
 * object draws. Draw sets the screen size and scale that the later steps read, so they rely on it
 * having run first. Text is baked into the atlas as it is met, and a full atlas forces a flush in
 * the middle of the walk.
 */
#include "platform/uidraw/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VectorShape.h"
#include "platform/uidraw/ShapeMesh.h"
#include "platform/uidraw/TextLayout.h"

namespace ringroad {
namespace {

// Where a ray from a rect's centre, `turns` of a full circle clockwise from straight up, leaves
// the rect; angles are measured as if the rect were square, so corners sit at the eighths.
glm::vec2 RadialPoint(const Rect& rect, float turns) {
  const float angle = turns * 2.0f * glm::pi<float>();
  const glm::vec2 direction{std::sin(angle), std::cos(angle)};
  // Dividing by the larger part pushes the unit direction out to the edge of a square reaching
  // from -1 to 1. At 0.125 turns both parts are about 0.707, which gives (1, 1), the top right
  // corner. The larger part is at least 0.707, so this never divides by zero.
  const glm::vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
  return rect.min + rect.size * (0.5f + 0.5f * onSquare);
}

// Outlined text has a dark navy rim, two reference pixels wide, as opaque as the atlas bakes it.
constexpr glm::vec3 kOutline{0.03f, 0.04f, 0.09f};
constexpr float kOutlineWidth = 2;
// A button's lighter top and darker bottom edge, in reference pixels.
constexpr float kBevel = 2;
// How far a pressed button sinks, in reference pixels, so a held control is seen to be down.
constexpr float kPressedDrop = 3;

// Puts back the switches the 3D pass sets, whatever the UI pass did to them.
class GlStateGuard {
 public:
  GlStateGuard()
      : depthTest_(glIsEnabled(GL_DEPTH_TEST)),
        cullFace_(glIsEnabled(GL_CULL_FACE)),
        blend_(glIsEnabled(GL_BLEND)) {}
  ~GlStateGuard() {
    Restore(GL_DEPTH_TEST, depthTest_);
    Restore(GL_CULL_FACE, cullFace_);
    Restore(GL_BLEND, blend_);
  }

 private:
  static void Restore(GLenum capability, GLboolean enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
  }
  GLboolean depthTest_, cullFace_, blend_;
};

}  // namespace

std::variant<std::unique_ptr<UiRenderer>, std::string> UiRenderer::Create(
    const std::string& fontPath, int atlasSize) {
  auto font = Font::Load(fontPath);
  // A font failure leaves here, before a batch is made.
  if (auto* error = std::get_if<std::string>(&font)) return *error;
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<UiRenderer>(
      new UiRenderer(std::move(std::get<Font>(font)), QuadBatch::Create(), atlasSize));
}

UiRenderer::UiRenderer(Font font, std::unique_ptr<QuadBatch> batch, int atlasSize)
    : font_(std::move(font)), atlas_(atlasSize), batch_(std::move(batch)) {}

void UiRenderer::Draw(int width, int height) {
  // With no pixels or no engine it leaves before touching the CanvasScaler or any GL state.
  if (width < 1 || height < 1 || !Engine::Exists()) return;
  screen_ = {static_cast<float>(width), static_cast<float>(height)};
  // The size goes in before the scale factor and canvas size are read, so that both belong to this
  // window.
  CanvasScaler::SetScreenSize(screen_);
  scale_ = CanvasScaler::scaleFactor();

  // Must be built before the switches below change, since it records them as it finds them.
  GlStateGuard guard;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor so that drawing over an opaque frame leaves it opaque:
  // half-opaque ink over alpha 1 gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const Rect canvas{glm::vec2(0.0f), CanvasScaler::canvasSize()};
  for (GameObject* root : UiRootsBottomToTop()) DrawTree(*root, canvas, 1);
  // Sends what the walk left in the batch, while the blending set above still holds; the guard
  // puts the switches back only after this.
  Flush();
}

void UiRenderer::DrawTree(const GameObject& object, const Rect& parentRect, float parentScale) {
  // Leaving here skips the children too, so an inactive object hides its whole subtree.
  if (!object.activeSelf()) return;
  const auto* layout = object.GetComponent<RectTransform>();
  // Scales multiply down the tree, and only the y part counts: 0.5 inside 2 gives 1. An object
  // without a RectTransform passes its parent's rect and scale on unchanged.
  const float scale = layout ? parentScale * object.transform().localScale().y : parentScale;
  Rect rect = layout ? layout->RectIn(parentRect) : parentRect;
  const auto* button = object.GetComponent<Button>();
  const bool live = button && button->enabled();
  // Moved before the window rect is made and before the children get the rect, so the label sinks
  // with its button. The drop is in canvas units: at a scale of 2 it is 6 window pixels.
  if (live && button->currentState() == SelectionState::Pressed) rect.min.y -= kPressedDrop;
  const Rect windowRect{rect.min * scale_, rect.size * scale_};
  const glm::vec4 tint = live ? button->tintColor() : glm::vec4(1.0f);
  if (const auto* image = object.GetComponent<Image>(); image && image->enabled()) {
    // The bevel needs only a Button to be present, while the tint and the drop need it enabled.
    DrawImage(*image, windowRect, tint, button != nullptr);
  }
  if (const auto* shape = object.GetComponent<VectorShape>(); shape && shape->enabled()) {
    DrawShape(*shape, windowRect, scale);
  }
  if (const auto* text = object.GetComponent<Text>(); text && text->enabled()) {
    DrawText(*text, windowRect, tint, scale);
  }
  // Children get the rect in canvas units; handing them windowRect would apply scale_ twice.
  for (const Transform* child : object.transform().children()) {
    DrawTree(child->gameObject(), rect, scale);
  }
}

void UiRenderer::DrawImage(const Image& image, const Rect& rect, glm::vec4 tint, bool bevelled) {
  const glm::vec4 color = image.color * tint;
  // At most half the shorter side, or opposite corners would overlap: a 100 x 20 rect asking for
  // 30 gets 10.
  const float radius =
      std::clamp(image.cornerRadius * scale_, 0.0f, 0.5f * std::min(rect.size.x, rect.size.y));
  const float bevel = bevelled ? kBevel * scale_ : 0.0f;
  switch (image.fillMethod) {
    case FillMethod::None:
      if (radius > 0) {
        batch_->AddRoundedRect(rect, rect, color, radius, bevel);
      } else {
        batch_->AddQuad(rect, color);
      }
      break;
    case FillMethod::Horizontal: {
      const Rect filled{rect.min, {rect.size.x * image.fillAmount(), rect.size.y}};
      if (radius > 0) {
        // A short fill is narrower than two corners, so the radius shrinks with it: 6 pixels of
        // fill under a radius of 10 use 3.
        batch_->AddRoundedRect(filled, filled, color, std::min(radius, 0.5f * filled.size.x),
                               bevel);
      } else {
        batch_->AddQuad(filled, color);
      }
      break;
    }
    case FillMethod::Radial360: {
      // A fan from the centre through the rect's corners, up to where the fill ends.
      const float end = image.fillAmount();
      const UiVertex centre{.position = rect.min + 0.5f * rect.size, .color = color};
      auto rim = [&](float turns) {
        return UiVertex{.position = RadialPoint(rect, turns), .color = color};
      };
      shapeVertices_.clear();
      float from = 0;
      while (from < end) {
        // Stops at each eighth so that every corner gets a vertex of its own. A fill of 0.3 goes
        // 0, 0.125, 0.25, 0.3, which is three triangles; an empty fill adds none. Eighths are
        // exact in floating point, so each step moves on and the loop ends.
        const float to = std::min(end, std::floor(from * 8.0f + 1.0f) / 8.0f);
        shapeVertices_.insert(shapeVertices_.end(), {centre, rim(from), rim(to)});
        from = to;
      }
      batch_->AddTriangles(shapeVertices_, UiInk::Plain);
      break;
    }
  }
}

void UiRenderer::DrawShape(const VectorShape& shape, const Rect& rect, float widgetScale) {
  const glm::vec2 middle = rect.min + 0.5f * rect.size;
  const float pixels = scale_ * widgetScale;
  const ShapeMesh mesh;
  std::vector<glm::vec2> placed;
  // Cleared once for the whole shape: the paths gather here in order and go to the batch together.
  shapeVertices_.clear();
  for (const ShapePath& path : shape.paths) {
    placed.clear();
    for (const glm::vec2 point : path.points) placed.push_back(middle + point * pixels);
    if (path.width > 0) {
      mesh.Stroke(placed, path.width * pixels, path.color, shapeVertices_);
    } else {
      mesh.Fill(placed, path.color, shapeVertices_);
    }
  }
  batch_->AddTriangles(shapeVertices_, UiInk::Plain);
}

void UiRenderer::DrawText(const Text& text, const Rect& rect, glm::vec4 tint, float widgetScale) {
  // Written as a negation so that a NaN scale is turned away along with zero and negative ones.
  if (text.text.empty() || !(widgetScale > 0)) return;
  // Capped while still a float, so that a huge scale cannot overflow the conversion to int below.
  const float size = std::min(text.shownFontSize() * scale_ * widgetScale, 4096.0f);
  const int pixelSize =
      std::clamp(static_cast<int>(std::lround(size)), 1, atlas_.largestPixelSize());
  const glm::vec4 color = text.color * tint;
  const std::vector<PlacedGlyph> glyphs =
      LayOutText(font_, text.text, pixelSize, rect, text.alignment);
  if (text.outline) {
    // Every rim goes under every fill, so no rim darkens a neighbouring letter.
    const auto width = static_cast<int>(std::lround(kOutlineWidth * scale_ * widgetScale));
    // At least 1, because DrawGlyphs takes a width of 0 to mean the letters themselves: at a total
    // scale of 0.2 the width of 0.4 rounds to 0. The rim shares the text's alpha, so the two fade
    // together.
    DrawGlyphs(glyphs, pixelSize, std::clamp(width, 1, pixelSize), glm::vec4(kOutline, color.a));
  }
  DrawGlyphs(glyphs, pixelSize, 0, color);
}

void UiRenderer::DrawGlyphs(const std::vector<PlacedGlyph>& glyphs, int pixelSize, int rimWidth,
                            glm::vec4 color) {
  auto bake = [&](int glyph) {
    return rimWidth > 0 ? atlas_.GetRim(font_, glyph, pixelSize, rimWidth)
                        : atlas_.Get(font_, glyph, pixelSize);
  };
  glyphVertices_.clear();
  for (const PlacedGlyph& placed : glyphs) {
    const GlyphAtlas::Entry* entry = bake(placed.glyph);
    if (!entry) {
      // A full atlas starts over once what already uses it is on screen.
      batch_->AddTriangles(glyphVertices_, UiInk::Glyph);
      glyphVertices_.clear();
      Flush();
      // Quads already batched, from earlier texts too, hold coordinates into the old contents, so
      // the flush has to come first. The vertex list was emptied as well, or its quads would be
      // drawn twice.
      atlas_.Clear();
      entry = bake(placed.glyph);
    }
    // Skips a glyph that fails even in the emptied atlas, and one with no area. Its neighbours
    // stay put, as their pens come from the layout.
    if (!entry || entry->size.x == 0 || entry->size.y == 0) continue;
    const Rect quad{placed.pen + glm::vec2(entry->offset), glm::vec2(entry->size)};
    AppendQuad(quad, entry->uvTopLeft, entry->uvBottomRight, color, glyphVertices_);
  }
  batch_->AddTriangles(glyphVertices_, UiInk::Glyph);
}

void UiRenderer::Flush() {
  batch_->Flush(screen_, atlas_.texture());
}

}  // namespace ringroad
