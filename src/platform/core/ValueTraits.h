#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Value.h"

namespace ringroad {

class GameObject;
class Component;

// What a field or parameter holds, beyond its value type: the class a reference must point at,
// the names of an enumeration, the kind of a resource. Lists describe their elements.
struct RecordInfo;
struct TypeDetail {
  ValueType type = ValueType::kNone;
  ValueType elementType = ValueType::kNone;
  std::string refClass;  // "GameObject", "Component" or a registered class name
  std::string resourceKind;
  std::vector<std::string> enumNames;
  const RecordInfo* record = nullptr;  // the fields of a record, or of a list's records
};

// A plain record a component keeps in a field, such as one level's data in a list of levels.
struct RecordField {
  std::string name;
  TypeDetail detail;
};
struct RecordInfo {
  std::string name;
  std::vector<RecordField> fields;
  Value defaults;  // a default-made record, as its list of fields
  int FieldIndex(std::string_view fieldName) const;
};

// The names of an enumeration's values in order, declared next to it with RINGROAD_ENUM_NAMES.
template <class E>
struct EnumNames;

#define RINGROAD_ENUM_NAMES(Enum, ...)                  \
  template <>                                           \
  struct EnumNames<Enum> {                              \
    static constexpr std::array kNames = {__VA_ARGS__}; \
  };

// A reference's target picked from a scene object: the object itself or one of its components.
Object* PickReferenceTarget(Object* object, bool (*accepts)(Object*));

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
    Value converted;
    if (!ConvertValue(value, kType, converted)) return false;
    out = *converted.As<int>();
    return true;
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

// Vectors and colours; a list of numbers of the right length converts too.
template <int N, ValueType T>
struct VectorTraits {
  using Vector = glm::vec<N, float>;
  static constexpr ValueType kType = T;
  static Value To(const Vector& v) { return v; }
  static bool From(const Value& value, Vector& out) {
    Value converted;
    if (!ConvertValue(value, kType, converted)) return false;
    out = std::get<Vector>(converted.data);
    return true;
  }
};
template <>
struct ValueTraits<glm::vec2> : VectorTraits<2, ValueType::kVector2> {};
template <>
struct ValueTraits<glm::vec3> : VectorTraits<3, ValueType::kVector3> {};
template <>
struct ValueTraits<glm::vec4> : VectorTraits<4, ValueType::kColor> {};

template <class E>
requires std::is_enum_v<E> && requires {
  EnumNames<E>::kNames;
}
struct ValueTraits<E> {
  static constexpr ValueType kType = ValueType::kEnum;
  static Value To(E e) {
    const auto index = static_cast<std::size_t>(e);
    const auto& names = EnumNames<E>::kNames;
    return index < names.size() ? std::string(names[index]) : std::to_string(index);
  }
  static bool From(const Value& value, E& out) {
    const std::string* name = value.As<std::string>();
    if (!name) return false;
    const auto& names = EnumNames<E>::kNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == *name) return out = static_cast<E>(i), true;
    }
    return false;
  }
  static void Describe(TypeDetail& detail) {
    for (std::string_view name : EnumNames<E>::kNames) detail.enumNames.emplace_back(name);
  }
};

template <class U>
struct ValueTraits<Ref<U>> {
  static constexpr ValueType kType = ValueType::kObject;
  static Value To(const Ref<U>& ref) { return ref.id(); }
  // A scene object stands for its component of type U, as engines' inspectors take it.
  static bool From(const Value& value, Ref<U>& out) {
    if (!value.As<ObjectId>()) return false;
    Object* object = value.object();
    if (!object) return out = nullptr, true;
    U* typed = dynamic_cast<U*>(PickReferenceTarget(
        object, [](Object* candidate) { return dynamic_cast<U*>(candidate) != nullptr; }));
    if (!typed) return false;
    out = typed;
    return true;
  }
  static void Describe(TypeDetail& detail) {
    if constexpr (std::is_same_v<U, GameObject> || std::is_same_v<U, Object>) {
      detail.refClass = "GameObject";
    } else if constexpr (requires { U::kClassName; }) {
      detail.refClass = std::string(U::kClassName);
    } else {
      detail.refClass = "Component";
    }
  }
};

// Shared assets: the type names its kind with a `kResourceKind` constant.
template <class R>
requires requires {
  R::kResourceKind;
}
struct ValueTraits<std::shared_ptr<R>> {
  static constexpr ValueType kType = ValueType::kResource;
  static Value To(const std::shared_ptr<R>& r) {
    return Resource{std::string(R::kResourceKind),
                    std::const_pointer_cast<std::remove_const_t<R>>(r)};
  }
  static bool From(const Value& value, std::shared_ptr<R>& out) {
    const Resource* resource = value.As<Resource>();
    if (!resource || resource->kind != R::kResourceKind) return false;
    out = std::static_pointer_cast<R>(resource->data);
    return true;
  }
  static void Describe(TypeDetail& detail) { detail.resourceKind = R::kResourceKind; }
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
  static void Describe(TypeDetail& detail) {
    if constexpr (requires { ValueTraits<X>::Describe(detail); }) ValueTraits<X>::Describe(detail);
  }
};

template <class X>
TypeDetail TypeDetailOf();

// A field of a record type, named for files and the console.
template <class R, class M>
struct RecordMember {
  const char* name;
  M R::*member;
};

// Records declare their fields once: `static constexpr auto kFields = std::make_tuple(
// RecordMember<LevelData, int>{"enemycount", &LevelData::enemycount}, ...)` with `kRecordName`.
template <class R>
requires requires {
  R::kRecordName;
  R::kFields;
}
struct ValueTraits<R> {
  static constexpr ValueType kType = ValueType::kRecord;
  static Value To(const R& record) {
    Value::List fields;
    std::apply([&](const auto&... m) { (fields.push_back(ToValue(record.*(m.member))), ...); },
               R::kFields);
    return fields;
  }
  static bool From(const Value& value, R& out) {
    const Value::List* list = value.As<Value::List>();
    if (!list || list->size() != std::tuple_size_v<decltype(R::kFields)>) return false;
    R record{};
    std::size_t i = 0;
    const bool ok = std::apply(
        [&](const auto&... m) { return (FromValue((*list)[i++], record.*(m.member)) && ...); },
        R::kFields);
    if (ok) out = std::move(record);
    return ok;
  }
  static void Describe(TypeDetail& detail) { detail.record = &Info(); }
  static const RecordInfo& Info() {
    static const RecordInfo info = [] {
      RecordInfo made{std::string(R::kRecordName), {}, To(R{})};
      std::apply(
          [&](const auto&... m) {
            (made.fields.push_back(
                 {m.name, TypeDetailOf<std::remove_cvref_t<decltype(R{}.*(m.member))>>()}),
             ...);
          },
          R::kFields);
      return made;
    }();
    return info;
  }

 private:
  template <class F>
  static Value ToValue(const F& field) {
    return ValueTraits<F>::To(field);
  }
  template <class F>
  static bool FromValue(const Value& value, F& field) {
    return ValueTraits<F>::From(value, field);
  }
};

template <class X>
TypeDetail TypeDetailOf() {
  TypeDetail detail;
  detail.type = ValueTraits<X>::kType;
  if constexpr (requires { ValueTraits<X>::kElementType; }) {
    detail.elementType = ValueTraits<X>::kElementType;
  }
  if constexpr (requires { ValueTraits<X>::Describe(detail); }) ValueTraits<X>::Describe(detail);
  return detail;
}

}  // namespace ringroad
