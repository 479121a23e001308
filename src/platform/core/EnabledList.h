#pragma once

#include <algorithm>
#include <vector>

namespace ringroad {

// The enabled, active components of one class in the order they were enabled, kept by their
// OnEnable and OnDisable so the systems that draw or list them never search the scene.
template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& Items() { return items_; }
  static void Add(T* item) { items_.push_back(item); }
  static void Remove(T* item) { std::erase(items_, item); }

 private:
  static inline std::vector<T*> items_;
};

}  // namespace ringroad
