#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Value.h"

namespace ringroad {

// How a C++ field or parameter type converts to and from a registry Value.
template <class X>
struct ValueTraits;

template <>
struct ValueTraits<bool> {
  static constexpr ValueType kType = ValueType::kBool;
  static Value To(bool b) { return b; }
  static bool From(const Value& value, bool& out) {
    if (const bool* b = value.As<bool>()) return out = *b, true;
    return false;
  }
};

template <>
struct ValueTraits<int> {
  static constexpr ValueType kType = ValueType::kInt;
  static Value To(int i) { return i; }
  static bool From(const Value& value, int& out) {
    if (const int* i = value.As<int>()) return out = *i, true;
    return false;
  }
};

template <>
struct ValueTraits<float> {
  static constexpr ValueType kType = ValueType::kFloat;
  static Value To(float f) { return f; }
  static bool From(const Value& value, float& out) {
    if (const float* f = value.As<float>()) return out = *f, true;
    if (const int* i = value.As<int>()) return out = static_cast<float>(*i), true;
    return false;
  }
};

template <>
struct ValueTraits<double> {
  static constexpr ValueType kType = ValueType::kFloat;
  static Value To(double d) { return static_cast<float>(d); }
  static bool From(const Value& value, double& out) {
    float f;
    if (!ValueTraits<float>::From(value, f)) return false;
    out = f;
    return true;
  }
};

template <>
struct ValueTraits<std::string> {
  static constexpr ValueType kType = ValueType::kString;
  static Value To(const std::string& s) { return s; }
  static bool From(const Value& value, std::string& out) {
    if (const std::string* s = value.As<std::string>()) return out = *s, true;
    return false;
  }
};

template <class U>
struct ValueTraits<Ref<U>> {
  static constexpr ValueType kType = ValueType::kObject;
  static Value To(const Ref<U>& ref) { return static_cast<Object*>(ref.Get()); }
  static bool From(const Value& value, Ref<U>& out) {
    Object* const* object = value.As<Object*>();
    if (!object) return false;
    if (!*object) return out = nullptr, true;
    U* typed = dynamic_cast<U*>(*object);
    if (!typed) return false;
    out = typed;
    return true;
  }
};

template <class X>
struct ValueTraits<std::vector<X>> {
  static constexpr ValueType kType = ValueType::kList;
  static constexpr ValueType kElementType = ValueTraits<X>::kType;
  static Value To(const std::vector<X>& items) {
    Value::List list;
    list.reserve(items.size());
    for (const X& item : items) list.push_back(ValueTraits<X>::To(item));
    return list;
  }
  static bool From(const Value& value, std::vector<X>& out) {
    const Value::List* list = value.As<Value::List>();
    if (!list) return false;
    std::vector<X> items(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
      X item{};
      if (!ValueTraits<X>::From((*list)[i], item)) return false;
      items[i] = std::move(item);
    }
    out = std::move(items);
    return true;
  }
};

template <class X>
constexpr ValueType ElementTypeOf() {
  if constexpr (requires { ValueTraits<X>::kElementType; }) return ValueTraits<X>::kElementType;
  return ValueType::kNone;
}

}  // namespace ringroad
