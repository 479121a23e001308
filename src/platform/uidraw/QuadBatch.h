#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/Rect.h"
#include "platform/uidraw/InkRuns.h"

namespace ringroad {

class GlProgram;

struct UiVertex {
  glm::vec2 position{0.0f};  // window pixels, y up
  glm::vec2 uv{0.0f};        // into the glyph texture; plain ink has none
  glm::vec4 color{1.0f};
  glm::vec2 local{0.0f};  // pixels from the middle of a rounded shape
  // The shape's half width and height, corner radius and bevel in pixels; no radius, no shape.
  glm::vec4 shape{0.0f};
};

// The two triangles of a rect, textured from uvTopLeft to uvBottomRight.
void AppendQuad(const Rect& rect, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, glm::vec4 color,
                std::vector<UiVertex>& out);

// Coloured triangles in window pixels, gathered and drawn in the fewest calls that keep their
// order where they overlap: plain ones in their colour, glyph ones tinted by the glyph texture's
// red channel. Needs a current GL context.
class QuadBatch {
 public:
  // Needs a current GL context.
  static std::unique_ptr<QuadBatch> Create();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  // Three vertices a triangle, drawn as one element.
  void AddTriangles(std::span<const UiVertex> triangles, UiInk ink);
  void AddQuad(const Rect& rect, glm::vec4 color);
  // A rect with rounded corners, cut from `shape` (the whole rounded outline, of which rect may
  // be a part, as a bar's fill is), with smooth edges; a bevel lightens its top edge and darkens
  // its bottom one.
  void AddRoundedRect(const Rect& rect, const Rect& shape, glm::vec4 color, float radius,
                      float bevel);
  // Draws what was added over a window of `screen` pixels, glyphs from `glyphTexture`, and
  // empties the batch.
  void Flush(glm::vec2 screen, unsigned glyphTexture);

 private:
  struct Painter {
    std::unique_ptr<GlProgram> program;
    int screenLocation = -1;
  };

  QuadBatch() = default;
  std::vector<UiVertex>& VerticesOf(UiInk ink) { return vertices_[static_cast<std::size_t>(ink)]; }

  std::array<Painter, 2> painters_;  // by ink
  unsigned vertexArray_ = 0;
  unsigned buffer_ = 0;
  std::array<std::vector<UiVertex>, 2> vertices_;  // by ink
  InkRuns runs_;
  std::vector<UiVertex> quad_;  // reused from quad to quad
};

}  // namespace ringroad
