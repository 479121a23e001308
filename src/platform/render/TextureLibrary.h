#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace ringroad {

// The world's surface textures by name, made the first time they are asked for.
class TextureLibrary {
 public:
  static constexpr int kSize = 256;

  static std::vector<std::string> Names();
  // Null for a name that is not a surface.
  static std::shared_ptr<const Texture> Get(std::string_view name);
  // Paints every texture now, so the first frames need not, and returns the seconds it took.
  static double Load();
};

}  // namespace ringroad
