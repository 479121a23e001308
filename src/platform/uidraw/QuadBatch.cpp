#include "platform/uidraw/QuadBatch.h"

#include <cstddef>

#include <epoxy/gl.h>

#include "platform/render/GlProgram.h"

namespace ringroad {
namespace {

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

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 fragmentUv;
in vec4 fragmentColor;
in vec2 fragmentLocal;
flat in vec4 fragmentShape;
uniform sampler2D coverage;
out vec4 outColor;
void main() {
  vec3 rgb = fragmentColor.rgb;
  float alpha = fragmentColor.a * texture(coverage, fragmentUv).r;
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

}  // namespace

std::unique_ptr<QuadBatch> QuadBatch::Create() {
  std::unique_ptr<QuadBatch> batch(new QuadBatch);
  batch->program_ = std::make_unique<GlProgram>("UI", kVertexShader, kFragmentShader);
  batch->screenLocation_ = batch->program_->Uniform("screen");

  glGenVertexArrays(1, &batch->vertexArray_);
  glGenBuffers(1, &batch->buffer_);
  glBindVertexArray(batch->vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, batch->buffer_);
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

void QuadBatch::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  vertices_.insert(vertices_.end(), {a, b, c});
}

void QuadBatch::AddTriangles(std::span<const UiVertex> triangles) {
  vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

void QuadBatch::AddQuad(const Rect& rect, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
                        glm::vec4 color) {
  const glm::vec2 low = rect.min;
  const glm::vec2 high = rect.max();
  const UiVertex bottomLeft{low, {uvTopLeft.x, uvBottomRight.y}, color};
  const UiVertex bottomRight{{high.x, low.y}, uvBottomRight, color};
  const UiVertex topRight{high, {uvBottomRight.x, uvTopLeft.y}, color};
  const UiVertex topLeft{{low.x, high.y}, uvTopLeft, color};
  AddTriangle(bottomLeft, bottomRight, topRight);
  AddTriangle(bottomLeft, topRight, topLeft);
}

void QuadBatch::AddRoundedRect(const Rect& rect, const Rect& shape, glm::vec2 whiteUv,
                               glm::vec4 color, float radius, float bevel) {
  const glm::vec2 middle = shape.min + 0.5f * shape.size;
  const glm::vec4 outline(0.5f * shape.size, radius, bevel);
  auto corner = [&](glm::vec2 at) { return UiVertex{at, whiteUv, color, at - middle, outline}; };
  const glm::vec2 low = rect.min, high = rect.max();
  const UiVertex bottomLeft = corner(low), bottomRight = corner({high.x, low.y});
  const UiVertex topRight = corner(high), topLeft = corner({low.x, high.y});
  AddTriangle(bottomLeft, bottomRight, topRight);
  AddTriangle(bottomLeft, topRight, topLeft);
}

void QuadBatch::Flush(glm::vec2 screen, unsigned texture) {
  if (vertices_.empty()) return;
  program_->Use();
  glUniform2f(screenLocation_, screen.x, screen.y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  vertices_.clear();
}

}  // namespace ringroad
