#pragma once

#include <vector>

#include "platform/render/GlProgram.h"

namespace ringroad {

struct FrameView;

// Particles as soft billboards facing the camera, round or drawn long along their motion,
// blended over the opaque world.
class GlParticlePass {
 public:
  GlParticlePass();
  ~GlParticlePass();
  GlParticlePass(const GlParticlePass&) = delete;
  GlParticlePass& operator=(const GlParticlePass&) = delete;

  void Draw(const FrameView& frame);

 private:
  struct Instance {
    float centre[3];
    float size;
    float color[4];
    float streak[3];  // metres the particle is drawn back along its motion
  };

  GlProgram program_;
  GLint view_, projection_, fog_, fogColor_, fogStart_, fogEnd_;
  GLuint vertexArray_ = 0;
  GLuint cornerBuffer_ = 0;
  GLuint instanceBuffer_ = 0;
  std::vector<Instance> instances_;
};

}  // namespace ringroad
