#pragma once

#include <algorithm>
#include <vector>

namespace ringroad {

class Component;

// Every RectTransform and Canvas from its making to its freeing, whether enabled or not, so the
// roots of the UI are found from these few instead of by walking every tree in the scene.
class UiHolders {
 public:
  static const std::vector<const Component*>& All() { return all_; }
  static void Add(const Component* holder) { all_.push_back(holder); }
  static void Remove(const Component* holder) { std::erase(all_, holder); }

 private:
  static inline std::vector<const Component*> all_;
};

}  // namespace ringroad
