#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace ringroad {

// Maps ids to live objects. A slot's generation moves on when its object is marked for
// destruction, so every reference reads as absent at once, long before the memory goes.
class ObjectTable {
 public:
  static ObjectTable& Instance();

  ObjectId Add(Object* object);
  void Remove(ObjectId id);
  // Ids stop resolving now; the object is still freed later by its owner.
  void Retire(ObjectId id);
  Object* Get(ObjectId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 private:
  ObjectTable();
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    bool retired = false;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace ringroad
