/*
 * Keeps a list of unowned object pointers per tag, sorted by creation number. Add can append
 * because its object is the newest, while Retagged has to search for the place. Forget reads the
 * tags of dying objects, so it must run before they are freed.
 */
#include "platform/core/TagIndex.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace ringroad {
namespace {

bool MadeBefore(const GameObject* a, const GameObject* b) {
  return a->creationNumber() < b->creationNumber();
}

}  // namespace

void TagIndex::Add(GameObject& object) {
  byTag_[object.tag()].push_back(&object);
}

void TagIndex::Retagged(GameObject& object, const std::string& oldTag) {
  if (auto old = byTag_.find(oldTag); old != byTag_.end()) std::erase(old->second, &object);
  std::vector<GameObject*>& now = byTag_[object.tag()];
  // With objects 2, 5 and 9 listed, a retagged 7 goes in before 9. The object must already carry
  // its new tag here.
  now.insert(std::ranges::upper_bound(now, &object, MadeBefore), &object);
}

void TagIndex::Forget(const std::unordered_set<GameObject*>& dying) {
  // Each list a dying object was on is swept once, however many of its objects go.
  std::unordered_set<std::string_view> swept;
  for (const GameObject* object : dying) {
    if (!swept.insert(object->tag()).second) continue;
    auto list = byTag_.find(object->tag());
    if (list == byTag_.end()) continue;
    std::erase_if(list->second, [&dying](GameObject* listed) { return dying.contains(listed); });
  }
}

// For a listed tag this is the live list, so a later Add, Retagged or Forget changes what the
// caller sees.
const std::vector<GameObject*>& TagIndex::Tagged(std::string_view tag) const {
  static const std::vector<GameObject*> kNone;
  const auto list = byTag_.find(tag);
  return list == byTag_.end() ? kNone : list->second;
}

}  // namespace ringroad
