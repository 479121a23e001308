#include "GlCanvas.h"

#include <cstdlib>

#include <SDL.h>
#include <epoxy/gl.h>

namespace ringroad {

GlCanvas::GlCanvas() {
  // One rasteriser thread keeps parallel test runs from starving each other, and leaves no idle
  // workers for LeakSanitizer's exit-time scan to trip over (it crashed on them under CTest).
  setenv("LP_NUM_THREADS", "1", 0);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  window_ = SDL_CreateWindow("uidraw test", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) error_ = SDL_GetError();
}

// The window and context stay until the process ends: closing them unloads Mesa's driver, and
// what the driver keeps for the process would then read as leaked.
GlCanvas::~GlCanvas() {
  if (context_) Release();
}

void GlCanvas::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colorBuffer_);
  framebuffer_ = colorBuffer_ = 0;
}

void GlCanvas::Begin(int width, int height) {
  Release();
  width_ = width;
  height_ = height;
  glGenRenderbuffers(1, &colorBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

Pixels GlCanvas::Read() const {
  glFinish();
  Pixels pixels{width_, height_,
                std::vector<glm::u8vec4>(static_cast<std::size_t>(width_) * height_)};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
  return pixels;
}

}  // namespace ringroad
