/*
 * Hands out ids made of a slot index and a generation, and recycles slots through a free list. An
 * id goes from Add through an optional Retire to Remove; the slot's generation moves on once along
 * the way, which is what makes old ids stop resolving.
 */
#include "platform/core/ObjectTable.h"

#include "platform/core/Ref.h"

namespace ringroad {

// Slot 0 is a placeholder, since index 0 means no object; real ids start at 1.
ObjectTable::ObjectTable() : slots_(1), epitaphs_(1) {}

ObjectId ObjectTable::Add(Object* object) {
  std::uint32_t index;
  if (free_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    epitaphs_.emplace_back();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  Slot& slot = slots_[index];
  slot.object = object;
  slot.retired = false;
  epitaphs_[index].clear();
  return {index, slot.generation};
}

void ObjectTable::Retire(ObjectId id) {
  if (Get(id) == nullptr) return;
  Slot& slot = slots_[id.index];
  epitaphs_[id.index] = slot.object->Describe();
  slot.retired = true;
  ++slot.generation;
}

std::string ObjectTable::Epitaph(ObjectId id) const {
  if (id.index == 0 || id.index >= slots_.size()) return "no object";
  const Slot& slot = slots_[id.index];
  const std::string& epitaph = epitaphs_[id.index];
  if (slot.generation != id.generation + 1 || epitaph.empty()) return "an object destroyed earlier";
  return epitaph;
}

void ReportDeadReference(ObjectId id) {
  throw DeadReference("reached through a reference to " + ObjectTable::Instance().Epitaph(id) +
                      ", which is destroyed");
}

void ObjectTable::Remove(ObjectId id) {
  if (id.index == 0 || id.index >= slots_.size()) return;
  Slot& slot = slots_[id.index];
  const bool current = slot.generation == id.generation;
  const bool retiredOnce = slot.retired && slot.generation == id.generation + 1;
  if (!current && !retiredOnce) return;
  // Retire has already moved a retired slot on, so it isn't bumped twice: generation 1 becomes 2
  // either way, and the slot's next object gets 2.
  if (current) ++slot.generation;
  slot.object = nullptr;
  slot.retired = false;
  free_.push_back(id.index);
}

}  // namespace ringroad
