#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/Rect.h"

namespace ringroad {

class GlProgram;

struct UiVertex {
  glm::vec2 position{0.0f};  // window pixels, y up
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
  glm::vec2 local{0.0f};  // pixels from the middle of a rounded shape
  // The shape's half width and height, corner radius and bevel in pixels; no radius, no shape.
  glm::vec4 shape{0.0f};
};

// Coloured triangles in window pixels, tinted by one texture's red channel, gathered and drawn in
// one call. Needs a current GL context.
class QuadBatch {
 public:
  // Needs a current GL context.
  static std::unique_ptr<QuadBatch> Create();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
  // Three vertices a triangle.
  void AddTriangles(std::span<const UiVertex> triangles);
  void AddQuad(const Rect& rect, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, glm::vec4 color);
  // A rect with rounded corners, cut from `shape` (the whole rounded outline, of which rect may
  // be a part, as a bar's fill is), with smooth edges; a bevel lightens its top edge and darkens
  // its bottom one.
  void AddRoundedRect(const Rect& rect, const Rect& shape, glm::vec2 whiteUv, glm::vec4 color,
                      float radius, float bevel);
  // Draws what was added, in order, over a window of `screen` pixels, and empties the batch.
  void Flush(glm::vec2 screen, unsigned texture);

 private:
  QuadBatch() = default;

  std::unique_ptr<GlProgram> program_;
  unsigned vertexArray_ = 0;
  unsigned buffer_ = 0;
  int screenLocation_ = -1;
  std::vector<UiVertex> vertices_;
};

}  // namespace ringroad
