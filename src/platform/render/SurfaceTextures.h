#pragma once

#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace ringroad {

// A surface of the world and how to paint it.
struct SurfaceRecipe {
  std::string_view name;
  Texture::Paint paint;
};

// The world's surfaces: asphalt, a road with its lines, grass, sand, dirt, snow, concrete,
// kerbs, barriers, metal, wood and rubber. Each tile is drawn about 4 m across, the road one
// road wide; the seeds are fixed so every run paints the same pictures.
const std::vector<SurfaceRecipe>& SurfaceRecipes();

}  // namespace ringroad
