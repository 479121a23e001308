#pragma once

#include <type_traits>

#include "platform/core/ObjectTable.h"

namespace ringroad {

// Stops the program with a message naming what a dead reference pointed at.
[[noreturn]] void ReportDeadReference(ObjectId id);

// A reference to an engine object that reads as absent once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? object->id() : ObjectId{}) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : id_(other.id()) {}

  T* Get() const { return static_cast<T*>(ObjectTable::Instance().Get(id_)); }
  // Reaching through a reference whose object is gone is a fault in the caller, told at once.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  bool alive() const { return Get() != nullptr; }
  explicit operator bool() const { return alive(); }
  ObjectId id() const { return id_; }
  bool operator==(const Ref& other) const { return id_ == other.id_; }

 private:
  T* Checked() const {
    T* object = Get();
    if (!object) ReportDeadReference(id_);
    return object;
  }
  ObjectId id_;
};

}  // namespace ringroad
