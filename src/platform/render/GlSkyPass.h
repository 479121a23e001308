#pragma once

#include "platform/render/GlProgram.h"

namespace ringroad {

struct FrameView;

// The sky gradient behind everything: top colour overhead, horizon colour level with the eye,
// ground colour below.
class GlSkyPass {
 public:
  GlSkyPass();
  ~GlSkyPass();
  GlSkyPass(const GlSkyPass&) = delete;
  GlSkyPass& operator=(const GlSkyPass&) = delete;

  void Draw(const FrameView& frame);

 private:
  GlProgram program_;
  GLuint emptyArray_ = 0;
  GLint inverseViewProjection_, top_, horizon_, bottom_;
};

}  // namespace ringroad
