#pragma once

#include <functional>
#include <string>

namespace ringroad {

class GameObject;

// A template of scene objects: a recipe that builds a fresh copy each time it is instantiated.
struct Prefab {
  std::string name;
  std::function<GameObject*()> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace ringroad
