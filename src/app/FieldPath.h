#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/ClassRegistry.h"

namespace ringroad {

// A registered field named in a script as CLASS.FIELD or CLASS.FIELD[I], bound to the first
// active component of CLASS (or to nothing for class-wide fields).
struct FieldTarget {
  std::string path;
  const ClassInfo* owner = nullptr;
  const FieldInfo* field = nullptr;
  Object* instance = nullptr;
  std::optional<std::size_t> index;

  ValueType type() const { return index ? field->elementType() : field->type(); }
};

// The target, or the reason the path names nothing.
std::variant<FieldTarget, std::string> ResolveField(std::string_view path);

// The value, or the reason it cannot be read (an index past the end of the list).
std::variant<Value, std::string> ReadField(const FieldTarget& target);
// Empty when written; otherwise the reason.
std::string WriteField(const FieldTarget& target, const Value& value);

// The instance a CLASS.OP or CLASS.FIELD is served by: the class, and its first active component.
struct ClassTarget {
  const ClassInfo* owner = nullptr;
  Object* instance = nullptr;
};
std::variant<ClassTarget, std::string> ResolveClass(std::string_view className, bool needsInstance);

}  // namespace ringroad
