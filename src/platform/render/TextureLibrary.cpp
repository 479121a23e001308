/*
 * Keeps one shared texture for each recipe that has been asked for, in a map that lasts as long as
 * the program. Get adds an unpainted texture; Load gets them all and has each painted on a thread
 * of its own. The map has no lock, so Get must not run on two threads at once.
 */
#include "platform/render/TextureLibrary.h"

#include <chrono>
#include <map>
#include <thread>

#include "platform/render/SurfaceTextures.h"

namespace ringroad {
namespace {

std::map<std::string, std::shared_ptr<const Texture>, std::less<>>& Painted() {
  static std::map<std::string, std::shared_ptr<const Texture>, std::less<>> painted;
  return painted;
}

}  // namespace

std::vector<std::string> TextureLibrary::Names() {
  std::vector<std::string> names;
  for (const SurfaceRecipe& recipe : SurfaceRecipes()) names.emplace_back(recipe.name);
  return names;
}

std::shared_ptr<const Texture> TextureLibrary::Get(std::string_view name) {
  if (auto it = Painted().find(name); it != Painted().end()) return it->second;
  for (const SurfaceRecipe& recipe : SurfaceRecipes()) {
    if (recipe.name != name) continue;
    auto texture = std::make_shared<const Texture>(std::string(name), kSize, recipe.paint);
    Painted().emplace(std::string(name), texture);
    return texture;
  }
  return nullptr;
}

double TextureLibrary::Load() {
  const auto start = std::chrono::steady_clock::now();
  // Each texture paints its own pixels, so they can all be painted at once.
  std::vector<std::jthread> painters;
  for (const SurfaceRecipe& recipe : SurfaceRecipes()) {
    // Get runs in the capture, on the calling thread, so the painters never touch the map; the
    // captured pointer keeps the texture alive.
    painters.emplace_back([texture = Get(recipe.name)] { texture->pixels(); });
  }
  // Destroying a jthread joins it, so the clock below is read only after every painter has
  // finished.
  painters.clear();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace ringroad
