#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ringroad {

// Pixels read back from the framebuffer, rows from the top, four bytes (RGBA) each.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  const std::uint8_t* At(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)) *
                 4];
  }
};

// Pictures of the game window as PNG files in one folder: $XDG_DATA_HOME/ringroad/screenshots
// unless the command line names another.
class Screenshots {
 public:
  // Redraws the current frame and writes it; an empty result is success, else what went wrong.
  static std::string Capture(std::string_view name);
  // What the framebuffer holds now, at the render system's last frame size.
  static Pixels ReadPixels();

  // A bare file name ending in ".png": folders and ".." are dropped, nothing left is "screenshot".
  static std::string FileNameFor(std::string_view name);
  // An empty path goes back to the default.
  static void SetFolder(std::filesystem::path folder);
  // Empty when neither XDG_DATA_HOME nor HOME tells where the data folder is.
  static std::filesystem::path folder();
};

}  // namespace ringroad
