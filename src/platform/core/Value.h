#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Object.h"

namespace ringroad {

struct Value;

// A shared asset a field holds (a mesh, a material, a clip, a template), tagged with its kind.
struct Resource {
  std::string kind;
  std::shared_ptr<void> data;
  bool operator==(const Resource&) const = default;
};

// A registered operation bound to a target with its arguments, as buttons keep their clicks.
struct BoundCall {
  ObjectId target;
  std::string operation;
  std::vector<Value> arguments;
};

// Order matches the alternatives of Value::data. Enumerations travel as their names (kString)
// and records as the list of their fields in declared order (kList); both are told apart only
// by the field that holds them.
enum class ValueType {
  kNone,
  kBool,
  kInt,
  kFloat,
  kString,
  kObject,
  kVector2,
  kVector3,
  kColor,
  kList,
  kCall,
  kResource,
  kEnum,
  kRecord,
};

// A field's or argument's value as the class registry passes it around: scripts, the console,
// scene files and button bindings all speak in these. Objects are held by generation-checked id,
// so a value outliving its object reads as no object.
struct Value {
  using List = std::vector<Value>;
  std::variant<std::monostate, bool, int, float, std::string, ObjectId, glm::vec2, glm::vec3,
               glm::vec4, List, BoundCall, Resource>
      data;

  Value() = default;
  Value(bool b) : data(b) {}
  Value(int i) : data(i) {}
  Value(float f) : data(f) {}
  Value(std::string s) : data(std::move(s)) {}
  Value(const char* s) : data(std::string(s)) {}
  Value(Object* object) : data(object ? object->id() : ObjectId{}) {}
  Value(ObjectId id) : data(id) {}
  Value(glm::vec2 v) : data(v) {}
  Value(glm::vec3 v) : data(v) {}
  Value(glm::vec4 v) : data(v) {}
  Value(List list) : data(std::move(list)) {}
  Value(BoundCall call) : data(std::move(call)) {}
  Value(Resource resource) : data(std::move(resource)) {}

  ValueType type() const { return static_cast<ValueType>(data.index()); }
  template <class T>
  const T* As() const {
    return std::get_if<T>(&data);
  }
  // The live object a reference names; null for no object, a destroyed one or another type.
  Object* object() const;
};

const char* ValueTypeName(ValueType type);
// How a value reads in the console: numbers in their shortest exact form, objects by name.
std::string FormatValue(const Value& value);
// The value as `wanted` takes it, when nothing is lost on the way: whole numbers and decimals
// trade places, a list of 2 to 4 numbers makes a vector or colour. Null when it does not fit.
bool ConvertValue(const Value& value, ValueType wanted, Value& out);

}  // namespace ringroad
