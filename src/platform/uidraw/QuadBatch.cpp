/*
 * Gathers UI triangles on the CPU and draws them all in Flush. Each Add call ends in AddTriangles,
 * which appends the vertices to the list of their ink and reports their bounds to the run list,
 * which decides what may be drawn together. Flush uploads both lists into one buffer, draws run
 * after run with that ink's program and empties everything for the next round. The vertex lists
 * and the run list must grow and empty together, because runs refer to vertices by position. Soft
 * edges are written as alpha, so they show only when blending is on as Flush draws.
 */
#include "platform/uidraw/QuadBatch.h"

#include <algorithm>
#include <cstddef>

#include <epoxy/gl.h>
#include <glm/common.hpp>

#include "platform/render/GlProgram.h"

namespace ringroad {
namespace {

// Maps window pixels to clip space with y up: on a screen 800 wide, x = 400 becomes 0. The
// locations 0 to 4 must match the attributes set up in QuadBatch::Create.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 local;
layout(location = 4) in vec4 shape;
uniform vec2 screen;
out vec2 fragmentUv;
out vec4 fragmentColor;
out vec2 fragmentLocal;
flat out vec4 fragmentShape;
void main() {
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
  fragmentUv = uv;
  fragmentColor = color;
  fragmentLocal = local;
  fragmentShape = shape;
}
)";

// With half size (50, 20) and radius 8, the point (50, 0) gives q = (8, -12) and a distance of 0,
// so half the alpha; the corner (50, 20) lies about 3.3 outside and vanishes. A bevel of 2 there
// starts lightening at y = 18 and is at full strength from 19. A radius of zero skips the bevel as
// well as the outline.
constexpr const char* kPlainShader = R"(#version 330 core
in vec4 fragmentColor;
in vec2 fragmentLocal;
flat in vec4 fragmentShape;
out vec4 outColor;
void main() {
  vec3 rgb = fragmentColor.rgb;
  float alpha = fragmentColor.a;
  float radius = fragmentShape.z;
  if (radius > 0.0) {
    // Distance outside a rounded rect, so its edge fades over one pixel.
    vec2 q = abs(fragmentLocal) - fragmentShape.xy + radius;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    alpha *= clamp(0.5 - outside, 0.0, 1.0);
    float bevel = fragmentShape.w;
    if (bevel > 0.0) {
      float top = clamp(fragmentLocal.y - (fragmentShape.y - bevel), 0.0, 1.0);
      float bottom = clamp(-(fragmentLocal.y + fragmentShape.y - bevel), 0.0, 1.0);
      rgb = mix(rgb, vec3(1.0), 0.35 * top) * (1.0 - 0.3 * bottom);
    }
  }
  outColor = vec4(rgb, alpha);
}
)";

// Coverage scales only the alpha, so a glyph's soft edge keeps the text's own colour.
constexpr const char* kGlyphShader = R"(#version 330 core
in vec2 fragmentUv;
in vec4 fragmentColor;
uniform sampler2D coverage;
out vec4 outColor;
void main() {
  outColor = vec4(fragmentColor.rgb, fragmentColor.a * texture(coverage, fragmentUv).r);
}
)";

// Needs at least one vertex, which AddTriangles ensures. The box covers the whole element, so a
// long diagonal line counts as overlapping whatever lies in its box.
Rect BoundsOf(std::span<const UiVertex> vertices) {
  glm::vec2 low = vertices.front().position, high = low;
  for (const UiVertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  return {low, high - low};
}

}  // namespace

void AppendQuad(const Rect& rect, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, glm::vec4 color,
                std::vector<UiVertex>& out) {
  const glm::vec2 low = rect.min;
  const glm::vec2 high = rect.max();
  // The texture's v runs downwards while y runs up, so the low corners take the v of
  // uvBottomRight. Local and shape keep their zeros, which means no rounding.
  const UiVertex bottomLeft{low, {uvTopLeft.x, uvBottomRight.y}, color};
  const UiVertex bottomRight{{high.x, low.y}, uvBottomRight, color};
  const UiVertex topRight{high, {uvBottomRight.x, uvTopLeft.y}, color};
  const UiVertex topLeft{{low.x, high.y}, uvTopLeft, color};
  out.insert(out.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}

std::unique_ptr<QuadBatch> QuadBatch::Create() {
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<QuadBatch> batch(new QuadBatch);
  const auto painter = [](const char* name, const char* fragmentShader) {
    Painter made{std::make_unique<GlProgram>(name, kVertexShader, fragmentShader)};
    made.screenLocation = made.program->Uniform("screen");
    return made;
  };
  batch->painters_[static_cast<std::size_t>(UiInk::Plain)] = painter("UI plain", kPlainShader);
  batch->painters_[static_cast<std::size_t>(UiInk::Glyph)] = painter("UI glyphs", kGlyphShader);

  glGenVertexArrays(1, &batch->vertexArray_);
  glGenBuffers(1, &batch->buffer_);
  glBindVertexArray(batch->vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, batch->buffer_);
  // With a buffer bound, GL reads the pointer argument as a byte offset into it. The vertex array
  // remembers that buffer, so it must be bound before these calls.
  const auto attribute = [](GLuint index, GLint count, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, offsetof(UiVertex, position));
  attribute(1, 2, offsetof(UiVertex, uv));
  attribute(2, 4, offsetof(UiVertex, color));
  attribute(3, 2, offsetof(UiVertex, local));
  attribute(4, 4, offsetof(UiVertex, shape));
  glBindVertexArray(0);
  return batch;
}

QuadBatch::~QuadBatch() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void QuadBatch::AddTriangles(std::span<const UiVertex> triangles, UiInk ink) {
  if (triangles.empty()) return;
  std::vector<UiVertex>& vertices = VerticesOf(ink);
  vertices.insert(vertices.end(), triangles.begin(), triangles.end());
  runs_.Add(ink, BoundsOf(triangles), triangles.size());
}

void QuadBatch::AddQuad(const Rect& rect, glm::vec4 color) {
  quad_.clear();
  AppendQuad(rect, glm::vec2(0.0f), glm::vec2(0.0f), color, quad_);
  AddTriangles(quad_, UiInk::Plain);
}

void QuadBatch::AddRoundedRect(const Rect& rect, const Rect& shape, glm::vec4 color, float radius,
                               float bevel) {
  quad_.clear();
  AppendQuad(rect, glm::vec2(0.0f), glm::vec2(0.0f), color, quad_);
  // Measured from the whole outline, not from rect, so a part is cut by the same corners. For a
  // shape 100 wide filled to 30, the fill's right edge sits at local x = -20 and stays straight.
  const glm::vec2 middle = shape.min + 0.5f * shape.size;
  for (UiVertex& corner : quad_) {
    corner.local = corner.position - middle;
    corner.shape = glm::vec4(0.5f * shape.size, radius, bevel);
  }
  AddTriangles(quad_, UiInk::Plain);
}

void QuadBatch::Flush(glm::vec2 screen, unsigned glyphTexture) {
  if (runs_.runs().empty()) return;
  const std::vector<UiVertex>& plain = VerticesOf(UiInk::Plain);
  const std::vector<UiVertex>& glyphs = VerticesOf(UiInk::Glyph);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Plain vertices first, then the glyphs', in one buffer.
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>((plain.size() + glyphs.size()) * sizeof(UiVertex)), nullptr,
               GL_STREAM_DRAW);
  // The storage was just allocated anew with undefined contents, so both halves have to be
  // written.
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(plain.size() * sizeof(UiVertex)),
                  plain.data());
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(plain.size() * sizeof(UiVertex)),
                  static_cast<GLsizeiptr>(glyphs.size() * sizeof(UiVertex)), glyphs.data());
  // Uniforms belong to a program and are set on the one in use, so each gets the screen size once,
  // before the runs switch between them.
  for (const Painter& painter : painters_) {
    painter.program->Use();
    glUniform2f(painter.screenLocation, screen.x, screen.y);
  }
  // The coverage sampler is never assigned a unit here and so reads from GL's default, unit 0.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, glyphTexture);
  // A run's first counts within its own ink. After 12 plain vertices, a glyph run with first 6
  // starts at vertex 18.
  const std::size_t start[] = {0, plain.size()};  // by ink
  for (const InkRun& run : runs_.runs()) {
    const auto ink = static_cast<std::size_t>(run.ink);
    painters_[ink].program->Use();
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start[ink] + run.first),
                 static_cast<GLsizei>(run.count));
  }
  glBindVertexArray(0);
  for (std::vector<UiVertex>& vertices : vertices_) vertices.clear();
  runs_.Clear();
}

}  // namespace ringroad
