#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ringroad {

// A loaded scene as the game sees it.
struct Scene {
  int handle = 0;
  int buildIndex = -1;
  std::string name;
  bool IsValid() const { return handle != 0; }
};

// How a scene is made: heavy preparation spread over frames by asynchronous loads, then the build
// that creates its objects and sets their fields.
struct SceneRecipe {
  std::string name;
  std::vector<std::function<void()>> preload;
  std::function<void()> build;
};

}  // namespace ringroad
