#pragma once

#include <cstdint>
#include <string>

namespace ringroad {

// Identity of a live engine object: a slot index and the generation it had when the object was
// made. Zero is no object; a destroyed object's id never matches its slot again.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  std::uint64_t Packed() const { return (std::uint64_t{generation} << 32) | index; }
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return index != 0; }
};

// Base of scene objects and components: a name and a generation-checked id.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // What the object is, for messages: its class and name.
  virtual std::string Describe() const;

  // Queues the object for destruction at the end of the frame (or after `seconds` of game time);
  // references to it read as absent from the moment the destruction is due.
  static void Destroy(Object* object, float seconds = 0);

 protected:
  std::string name_;

 private:
  ObjectId id_;
};

}  // namespace ringroad
