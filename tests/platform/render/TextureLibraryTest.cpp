/*
 * Fetches the painted surface textures by name and measures them: mean colour against a table, the
 * step between neighbouring columns, and equality with a fresh painting. Mean and ColumnStep
 * reduce a texture to one value over its texels, and the cases compare those values within
 * tolerances. A name the library does not know gives null.
 */
#include "platform/render/TextureLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/render/SurfaceTextures.h"

namespace ringroad {
namespace {

glm::vec3 Mean(const Texture& texture) {
  // Summed in doubles, since adding many small floats to a growing total would lose precision;
  // alpha is left out.
  glm::dvec3 sum(0.0);
  for (int y = 0; y < texture.size(); ++y) {
    for (int x = 0; x < texture.size(); ++x) sum += glm::dvec3(glm::vec3(texture.At(x, y)));
  }
  return glm::vec3(sum / static_cast<double>(texture.size() * texture.size()));
}

// How much one column of texels differs from the next, on average.
float ColumnStep(const Texture& texture, int from, int to) {
  float sum = 0;
  for (int y = 0; y < texture.size(); ++y) {
    sum += glm::length(glm::vec3(texture.At(from, y) - texture.At(to, y)));
  }
  return sum / static_cast<float>(texture.size());
}

struct SurfaceColour {
  const char* name;
  glm::vec3 base;  // the art direction's base colour
};

// Mean colours of the grounds, so a level reads as what it is; snow keeps its blue.
TEST(TextureLibraryTest, GroundsAverageToTheirBaseColours) {
  for (const SurfaceColour& surface : {
           SurfaceColour{"asphalt", {0.23f, 0.24f, 0.26f}},
           SurfaceColour{"grass", {0.33f, 0.55f, 0.24f}},
           SurfaceColour{"sand", {0.8f, 0.66f, 0.43f}},
           SurfaceColour{"dirt", {0.5f, 0.36f, 0.24f}},
           SurfaceColour{"snow", {0.84f, 0.88f, 0.94f}},
           SurfaceColour{"concrete", {0.62f, 0.62f, 0.6f}},
       }) {
    const auto texture = TextureLibrary::Get(surface.name);
    ASSERT_NE(texture, nullptr) << surface.name;
    const glm::vec3 mean = Mean(*texture);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(mean[i], surface.base[i], 0.06f) << surface.name << " channel " << i;
    }
  }
  const glm::vec3 snow = Mean(*TextureLibrary::Get("snow"));
  EXPECT_LT(std::max({snow.r, snow.g, snow.b}), 0.95f) << "snow is never pure white";
  EXPECT_GT(snow.b, snow.r + 0.05f);
}

TEST(TextureLibraryTest, EverySurfaceTilesWithoutASeamAndPaintsTheSameEachTime) {
  for (const std::string& name : TextureLibrary::Names()) {
    const auto texture = TextureLibrary::Get(name);
    ASSERT_NE(texture, nullptr) << name;
    // The last column meets column 0 when the texture repeats, so that step is held against one
    // from the middle; with 256 texels, columns 255 and 0 are compared with 127 and 128.
    const int last = texture->size() - 1;
    const float inside = ColumnStep(*texture, last / 2, last / 2 + 1);
    EXPECT_LE(ColumnStep(*texture, last, 0), 2 * inside + 0.02f) << name << " seams at its edge";
    for (const SurfaceRecipe& recipe : SurfaceRecipes()) {
      if (recipe.name != name) continue;
      // Painting again from the same recipe and size must give identical pixels, so a recipe may
      // not draw on unseeded randomness or on state left by an earlier painting.
      const Texture again(name, texture->size(), recipe.paint);
      EXPECT_EQ(again.pixels(), texture->pixels()) << name;
    }
  }
  EXPECT_EQ(TextureLibrary::Get("lava"), nullptr);
}

}  // namespace
}  // namespace ringroad
