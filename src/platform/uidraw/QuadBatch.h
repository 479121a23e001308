#pragma once

#include <memory>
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
  void AddQuad(const Rect& rect, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, glm::vec4 color);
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
