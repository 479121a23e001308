#pragma once

#include <string>
#include <variant>
#include <vector>

namespace ringroad {

class Object;

enum class ValueType { kNone, kBool, kInt, kFloat, kString, kObject, kList };

// A field's or argument's value as the class registry passes it around: scripts, the console and
// button bindings all speak in these.
struct Value {
  using List = std::vector<Value>;
  std::variant<std::monostate, bool, int, float, std::string, Object*, List> data;

  Value() = default;
  Value(bool b) : data(b) {}
  Value(int i) : data(i) {}
  Value(float f) : data(f) {}
  Value(std::string s) : data(std::move(s)) {}
  Value(const char* s) : data(std::string(s)) {}
  Value(Object* object) : data(object) {}
  Value(List list) : data(std::move(list)) {}

  ValueType type() const { return static_cast<ValueType>(data.index()); }
  template <class T>
  const T* As() const {
    return std::get_if<T>(&data);
  }
};

const char* ValueTypeName(ValueType type);
// How a value reads in the console: numbers in their shortest exact form, objects by name.
std::string FormatValue(const Value& value);

}  // namespace ringroad
