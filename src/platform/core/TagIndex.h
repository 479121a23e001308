#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ringroad {

class GameObject;

// The objects of each tag in the order they were made, so a search by tag reads one short list
// instead of every object in the scene.
class TagIndex {
 public:
  // The object is the newest one made.
  void Add(GameObject& object);
  void Retagged(GameObject& object, const std::string& oldTag);
  void Forget(const std::unordered_set<GameObject*>& dying);
  // Objects queued for destruction stay listed until they are freed.
  const std::vector<GameObject*>& Tagged(std::string_view tag) const;

 private:
  std::map<std::string, std::vector<GameObject*>, std::less<>> byTag_;
};

}  // namespace ringroad
