/*
 * Rebuilds the frame's skid marks on the CPU as one list of coloured triangles, uploads it and
 * draws it blended over the world. Age fades a mark through the vertex alpha, and fog fades it
 * further in the fragment shader. Draw relies on the ground's depth being in the bound target
 * already, and puts back the culling, depth writes and blending that RenderFrame set up.
 */
#include "platform/render/GlSkidMarkPass.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/FrameView.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkidMarks.h"

namespace ringroad {
namespace {

// Mark corners are already in world space, so there is no model matrix and the fog distance uses
// the position as it comes.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vColor = aColor;
  vWorld = aPosition;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// A dark mark fades into the fog rather than darken it.
constexpr const char* kFragment = R"(#version 330 core
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uCameraPosition;
uniform bool uFog;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 fragColor;
void main() {
  float clear = 1.0;
  if (uFog) {
    clear = (uFogEnd - distance(uCameraPosition, vWorld)) / max(uFogEnd - uFogStart, 1e-4);
  }
  fragColor = vec4(vColor.rgb, vColor.a * clamp(clear, 0.0, 1.0));
}
)";

// Two triangles round a quad's four corners.
constexpr int kQuadCorners[] = {0, 1, 2, 0, 2, 3};

}  // namespace

GlSkidMarkPass::GlSkidMarkPass()
    : program_("skid marks", kVertex, kFragment),
      viewProjection_(program_.Uniform("uViewProjection")),
      cameraPosition_(program_.Uniform("uCameraPosition")),
      fog_(program_.Uniform("uFog")),
      fogStart_(program_.Uniform("uFogStart")),
      fogEnd_(program_.Uniform("uFogEnd")) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  // Each attribute pointer below records the buffer bound at that moment, so this binding has to
  // come before them.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  constexpr auto kStride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

GlSkidMarkPass::~GlSkidMarkPass() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void GlSkidMarkPass::Draw(const FrameView& frame) {
  // Clearing keeps the capacity, so once the list has grown, later frames seldom allocate.
  vertices_.clear();
  for (const SkidMarks* marks : frame.skidMarks) {
    for (int i = 0; i < marks->markCount(); ++i) {
      const SkidMarks::Mark& mark = marks->MarkAt(i);
      const float alpha = marks->color.a * marks->Opacity(mark);
      // Corners 0 and 2 are shared by both triangles and written twice, so a mark takes six
      // vertices and ten marks take 60.
      for (const int corner : kQuadCorners) {
        const glm::vec3& p = mark.corners[static_cast<std::size_t>(corner)];
        vertices_.push_back(
            {{p.x, p.y, p.z}, {marks->color.r, marks->color.g, marks->color.b, alpha}});
      }
    }
  }
  // Leaves before any GL state is touched, so there is nothing to put back.
  if (vertices_.empty()) return;
  program_.Use();
  const glm::mat4 viewProjection = frame.projection * frame.view;
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(cameraPosition_, 1, glm::value_ptr(frame.cameraPosition));
  glUniform1i(fog_, RenderSettings::fog);
  glUniform1f(fogStart_, RenderSettings::fogStartDistance);
  glUniform1f(fogEnd_, RenderSettings::fogEndDistance);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Replaces the buffer's whole storage, so its size follows the number of marks and the driver
  // need not wait for a draw still reading the old contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Marks are tested against depth but do not write it, so overlapping marks blend with each other
  // instead of one hiding the next.
  glDepthMask(GL_FALSE);
  // A quad then shows whichever way its corners wind.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the marks slightly towards the viewer in depth; lying in the ground's own plane, they
  // would otherwise flicker against it.
  glPolygonOffset(-1, -1);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace ringroad
