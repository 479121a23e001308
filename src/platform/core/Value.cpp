#include "platform/core/Value.h"

#include <charconv>

#include "platform/core/Object.h"

namespace ringroad {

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
    case ValueType::kList:
      return "list";
  }
  return "none";
}

std::string FormatValue(const Value& value) {
  struct Formatter {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const {
      char buffer[32];
      auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, f);
      return std::string(buffer, end);
    }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(Object* object) const { return object ? object->name() : "none"; }
    std::string operator()(const Value::List& list) const {
      std::string text = "[";
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) text += ", ";
        text += FormatValue(list[i]);
      }
      return text + "]";
    }
  };
  return std::visit(Formatter{}, value.data);
}

}  // namespace ringroad
