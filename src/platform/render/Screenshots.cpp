/*
 * Turns the current frame into a PNG. Capture settles the folder first, then redraws through the
 * live RenderSystem, reads the back buffer with ReadPixels and writes it under the name
 * FileNameFor makes. The chosen folder is one static shared by the whole process. Reading pixels
 * needs the window's GL context current on the calling thread.
 */
#include "platform/render/Screenshots.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/device/DataFolder.h"
#include "platform/render/RenderSystem.h"

namespace ringroad {
namespace {

std::filesystem::path DefaultFolder() {
  const auto data = DefaultDataFolder();
  return data ? *data / "screenshots" : std::filesystem::path();
}

std::filesystem::path& ChosenFolder() {
  static std::filesystem::path chosen;
  return chosen;
}

bool EndsWithPng(std::string_view name) {
  constexpr std::string_view kPng = ".png";
  if (name.size() < kPng.size()) return false;
  // Only the name's side is lowered, as kPng is lower case already; the cast keeps bytes above 127
  // within what tolower accepts.
  return std::equal(kPng.begin(), kPng.end(), name.end() - kPng.size(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

std::string Screenshots::FileNameFor(std::string_view name) {
  // Cuts after the last slash of either kind: "../a/b" ends as "b.png", and "a/" leaves nothing
  // and ends as "screenshot.png".
  if (const auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  std::string file(name);
  if (file == "." || file == "..") file.clear();
  if (file.empty()) file = "screenshot";
  if (!EndsWithPng(file)) file += ".png";
  return file;
}

void Screenshots::SetFolder(std::filesystem::path folder) {
  ChosenFolder() = std::move(folder);
}

std::filesystem::path Screenshots::folder() {
  return ChosenFolder().empty() ? DefaultFolder() : ChosenFolder();
}

Pixels Screenshots::ReadPixels() {
  glm::ivec2 size;
  if (const RenderSystem* system = RenderSystem::current()) {
    size = system->frameSize();
  } else {
    GLint viewport[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    size = {viewport[2], viewport[3]};
  }
  Pixels image{size.x, size.y, {}};
  const auto row = static_cast<std::size_t>(size.x) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(size.y));
  glFinish();
  // Drawing may have left another framebuffer bound for reading; 0 is the window's own. The
  // binding is not put back afterwards.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // Alignment 1 keeps GL from padding rows, so they lie exactly width * 4 bytes apart as the
  // buffer expects.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.rgba.resize(bottomUp.size());
  // GL hands rows over from the bottom up: in an image 3 high, row 0 is copied from source row 2.
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(&image.rgba[static_cast<std::size_t>(y) * row],
                &bottomUp[static_cast<std::size_t>(size.y - 1 - y) * row], row);
  }
  return image;
}

std::string Screenshots::Capture(std::string_view name) {
  RenderSystem* system = RenderSystem::current();
  if (!system) return "no screenshot: this run draws nothing (there is no window)";
  const std::filesystem::path dir = folder();
  if (dir.empty()) {
    return "no screenshot: cannot tell where to keep it; set XDG_DATA_HOME or HOME, or pass "
           "--screenshot-dir DIR";
  }
  // With an error code the call reports failure instead of throwing, and a folder that already
  // exists is no error.
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) return "no screenshot: cannot create " + dir.string() + ": " + error.message();
  // The back buffer is undefined after a swap, so the frame is drawn again before reading it.
  system->Render();
  const Pixels image = ReadPixels();
  const std::filesystem::path path = dir / FileNameFor(name);
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                      image.width * 4)) {
    return "no screenshot: cannot write " + path.string();
  }
  return {};
}

}  // namespace ringroad
