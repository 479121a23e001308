#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace ringroad {

// Maps ids to live objects. A slot's generation moves on when its object is marked for
// destruction, so every reference reads as absent at once, long before the memory goes.
// Thrown when code reaches through a reference to an object that is gone.
class DeadReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ObjectTable {
 public:
  // Inline, as every reference's read goes through it.
  static ObjectTable& Instance() {
    static ObjectTable table;
    return table;
  }

  ObjectId Add(Object* object);
  void Remove(ObjectId id);
  // Ids stop resolving now; the object is still freed later by its owner.
  void Retire(ObjectId id);
  // What the object an id named was, while its slot has not been reused.
  std::string Epitaph(ObjectId id) const;
  Object* Get(ObjectId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 private:
  ObjectTable();
  // Small, so that the slots every reference reads stay in the cache; the epitaphs, read only
  // when something went wrong, lie apart.
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    bool retired = false;
  };
  std::vector<Slot> slots_;
  std::vector<std::string> epitaphs_;  // what each slot's last object was
  std::vector<std::uint32_t> free_;
};

}  // namespace ringroad
