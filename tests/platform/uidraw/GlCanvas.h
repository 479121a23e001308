#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

struct SDL_Window;

namespace ringroad {

// The pixels of a finished frame, bottom row first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<glm::u8vec4> data;

  glm::u8vec4 at(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
};

// A GL 3.3 core context on a hidden window (SDL's offscreen driver unless SDL_VIDEODRIVER says
// otherwise) that draws into a framebuffer of any size, for reading back what was drawn. One a
// program.
class GlCanvas {
 public:
  GlCanvas();
  ~GlCanvas();
  GlCanvas(const GlCanvas&) = delete;
  GlCanvas& operator=(const GlCanvas&) = delete;

  bool ready() const { return context_ != nullptr; }
  const std::string& error() const { return error_; }
  // Makes a black framebuffer of the size current.
  void Begin(int width, int height);
  Pixels Read() const;

 private:
  void Release();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  unsigned framebuffer_ = 0;
  unsigned colorBuffer_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::string error_;
};

}  // namespace ringroad
