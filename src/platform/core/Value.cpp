/*
 * Writes registry values as console text and converts them between types. FormatValue picks an
 * overload by the alternative the variant holds and calls itself for list elements. ConvertValue
 * tries a matching type first, then the few allowed crossings; for vectors it goes through
 * ListToVector, which calls it back for each component. Object references are looked up in
 * ObjectTable at the moment of reading, so the same value can read differently once its object is
 * gone.
 */
#include "platform/core/Value.h"

#include <charconv>
#include <cmath>

#include "platform/core/ObjectTable.h"
#include "platform/core/ValueTraits.h"

namespace ringroad {
namespace {

std::string FormatNumber(float f) {
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float, such
  // as 0.1 or 2. That fits in 32 characters for any float, so the error is not checked.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, f);
  return std::string(buffer, end);
}

template <int N>
std::string FormatVector(const glm::vec<N, float>& v) {
  std::string text = "(";
  for (int i = 0; i < N; ++i) text += (i ? " " : "") + FormatNumber(v[i]);
  return text + ")";
}

// Numbers of a list, as a vector of N components.
template <int N>
bool ListToVector(const Value::List& list, Value& out) {
  // The length must match exactly. The result is written only after each element has converted, so
  // a failure leaves it untouched.
  if (list.size() != N) return false;
  glm::vec<N, float> v;
  for (int i = 0; i < N; ++i) {
    Value number;
    // Going through ConvertValue lets whole numbers in, so [1, 0.5] makes a vector, while a string
    // or nested list among the elements fails.
    if (!ConvertValue(list[i], ValueType::kFloat, number)) return false;
    v[i] = *number.As<float>();
  }
  out = Value(v);
  return true;
}

}  // namespace

Object* Value::object() const {
  const ObjectId* id = As<ObjectId>();
  return id ? ObjectTable::Instance().Get(*id) : nullptr;
}

// Value::type() does not yield kEnum or kRecord, as the variant has no alternatives for them;
// those names serve declared field types.
const char* ValueTypeName(ValueType type) {
  switch (type) {
    case ValueType::kNone:
      return "none";
    case ValueType::kBool:
      return "bool";
    case ValueType::kInt:
      return "int";
    case ValueType::kFloat:
      return "float";
    case ValueType::kString:
      return "string";
    case ValueType::kObject:
      return "object";
    case ValueType::kVector2:
      return "vector2";
    case ValueType::kVector3:
      return "vector3";
    case ValueType::kColor:
      return "colour";
    case ValueType::kList:
      return "list";
    case ValueType::kCall:
      return "call";
    case ValueType::kResource:
      return "resource";
    case ValueType::kEnum:
      return "enumeration";
    case ValueType::kRecord:
      return "record";
  }
  return "none";
}

std::string FormatValue(const Value& value) {
  struct Formatter {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return FormatNumber(f); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(ObjectId id) const {
      // A destroyed object and an empty reference both read as "none".
      const Object* object = ObjectTable::Instance().Get(id);
      return object ? object->name() : "none";
    }
    std::string operator()(const glm::vec2& v) const { return FormatVector(v); }
    std::string operator()(const glm::vec3& v) const { return FormatVector(v); }
    std::string operator()(const glm::vec4& v) const { return FormatVector(v); }
    std::string operator()(const Value::List& list) const {
      std::string text = "[";
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) text += ", ";
        text += FormatValue(list[i]);
      }
      return text + "]";
    }
    std::string operator()(const BoundCall& call) const {
      // The arguments print as a list, so a call of Open on Door with 1 and true reads
      // Door.Open[1, true].
      return (*this)(call.target) + "." + call.operation + (*this)(call.arguments);
    }
    std::string operator()(const Resource& resource) const {
      return resource.data ? "<" + resource.kind + ">" : "none";
    }
  };
  return std::visit(Formatter{}, value.data);
}

bool ConvertValue(const Value& value, ValueType wanted, Value& out) {
  // Enumeration names and record lists pass through unchanged. Whether the name exists or the
  // fields fit is not checked here; ValueTraits does that when it reads the value.
  if (value.type() == wanted || (wanted == ValueType::kEnum && value.As<std::string>()) ||
      (wanted == ValueType::kRecord && value.As<Value::List>())) {
    out = value;
    return true;
  }
  if (const int* i = value.As<int>(); i && wanted == ValueType::kFloat) {
    out = Value(static_cast<float>(*i));
    return true;
  }
  // 3.0 becomes 3, while 3.5, NaN and infinities are refused. The bound is 2 to the power 31, the
  // first float above the int range, since casting a float outside that range is undefined.
  if (const float* f = value.As<float>(); f && wanted == ValueType::kInt && std::isfinite(*f) &&
                                          std::trunc(*f) == *f && std::fabs(*f) < 2147483648.0f) {
    out = Value(static_cast<int>(*f));
    return true;
  }
  if (const Value::List* list = value.As<Value::List>()) {
    if (wanted == ValueType::kVector2) return ListToVector<2>(*list, out);
    if (wanted == ValueType::kVector3) return ListToVector<3>(*list, out);
    if (wanted == ValueType::kColor) {
      // Three numbers make an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
      if (list->size() == 3) {
        Value rgb;
        if (!ListToVector<3>(*list, rgb)) return false;
        out = Value(glm::vec4(*rgb.As<glm::vec3>(), 1.0f));
        return true;
      }
      return ListToVector<4>(*list, out);
    }
  }
  return false;
}

// The index also locates the field's value in a record's list, as both follow the declared order.
// An unknown name gives -1, so check before indexing.
int RecordInfo::FieldIndex(std::string_view fieldName) const {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].name == fieldName) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace ringroad
