/*
 * Converts a script's words to typed values and compares values for its checks. ParseValue picks a
 * parser by type, and ValueMatches compares by the actual value's type, descending into lists.
 */
#include "app/ValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Object.h"

namespace ringroad {
namespace {

// The whole word must be a number: "12abc" stops early and gives nothing, as does an empty word. A
// leading plus is dropped because from_chars does not accept one.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

// Components written with commas and no blanks, "1,0.5,2", so a vector stays one word.
std::optional<Value> ParseVector(ValueType type, std::string_view text) {
  Value::List numbers;
  for (std::size_t start = 0;;) {
    // With no comma left, find gives npos and min turns it into the text's end. For "1,0.5,2" the
    // pieces start at 0, 2 and 6, and the last ends at 7.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    auto number = ParseNumber<float>(text.substr(start, comma - start));
    if (!number || !std::isfinite(*number)) return std::nullopt;
    numbers.emplace_back(*number);
    if (comma == text.size()) break;
    start = comma + 1;
  }
  Value vector;
  // The number of components is not checked in the loop; whether the list fits the vector type is
  // left to ConvertValue.
  if (!ConvertValue(Value(std::move(numbers)), type, vector)) return std::nullopt;
  return vector;
}

}  // namespace

std::optional<Value> ParseValue(ValueType type, std::string_view text) {
  switch (type) {
    case ValueType::kInt:
      if (auto number = ParseNumber<int>(text)) return Value(*number);
      return std::nullopt;
    case ValueType::kFloat:
      // from_chars accepts "inf" and "nan", so they are turned away here.
      if (auto number = ParseNumber<float>(text); number && std::isfinite(*number)) {
        return Value(*number);
      }
      return std::nullopt;
    case ValueType::kBool:
      if (text == "true" || text == "1") return Value(true);
      if (text == "false" || text == "0") return Value(false);
      return std::nullopt;
    case ValueType::kString:
    case ValueType::kEnum:
    case ValueType::kObject:
      return Value(std::string(text));
    case ValueType::kVector2:
    case ValueType::kVector3:
    case ValueType::kColor:
      return ParseVector(type, text);
    case ValueType::kNone:
    case ValueType::kList:
    case ValueType::kCall:
    case ValueType::kResource:
    case ValueType::kRecord:
      return std::nullopt;
  }
  return std::nullopt;
}

bool ValueMatches(const Value& actual, const Value& expected) {
  if (const float* a = actual.As<float>()) {
    const float* e = expected.As<float>();
    // 1.00005 matches 1, while 1.001 does not. An expected value that is not a float never matches
    // a float.
    return e && std::fabs(*a - *e) <= 1e-4f;
  }
  // ParseValue leaves an object's name as plain text, so the types differ here and the check must
  // come before the type comparison below.
  if (actual.type() == ValueType::kObject) {
    const std::string* name = expected.As<std::string>();
    return name && FormatValue(actual) == *name;
  }
  if (const Value::List* items = actual.As<Value::List>()) {
    const Value::List* wanted = expected.As<Value::List>();
    if (!wanted || wanted->size() != items->size()) return false;
    for (std::size_t i = 0; i < items->size(); ++i) {
      // Recursing gives decimals inside a list the same tolerance as single ones.
      if (!ValueMatches((*items)[i], (*wanted)[i])) return false;
    }
    return true;
  }
  // Values of different types can print alike, so equal text counts only once the types agree.
  if (actual.type() != expected.type()) return false;
  return FormatValue(actual) == FormatValue(expected);
}

}  // namespace ringroad
