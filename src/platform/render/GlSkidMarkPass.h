#pragma once

#include <vector>

#include "platform/render/GlProgram.h"

namespace ringroad {

struct FrameView;

// Every skid mark of the frame in one draw: flat dark quads blended onto the ground, fading
// with age and into the fog.
class GlSkidMarkPass {
 public:
  GlSkidMarkPass();
  ~GlSkidMarkPass();
  GlSkidMarkPass(const GlSkidMarkPass&) = delete;
  GlSkidMarkPass& operator=(const GlSkidMarkPass&) = delete;

  void Draw(const FrameView& frame);

 private:
  struct Vertex {
    float position[3];
    float color[4];
  };

  GlProgram program_;
  GLint viewProjection_, cameraPosition_, fog_, fogStart_, fogEnd_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace ringroad
