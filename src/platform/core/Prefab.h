#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/ValueTraits.h"

namespace ringroad {

class GameObject;

// A template of scene objects: a recipe that builds a fresh copy each time it is instantiated.
struct Prefab {
  static constexpr std::string_view kResourceKind = "Prefab";
  std::string name;
  std::function<GameObject*()> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

// Scene files name templates; components hold them as values.
template <>
struct ValueTraits<Prefab> {
  static constexpr ValueType kType = ValueType::kResource;
  static Value To(const Prefab& prefab) {
    return Resource{std::string(Prefab::kResourceKind), std::make_shared<Prefab>(prefab)};
  }
  static bool From(const Value& value, Prefab& out) {
    const Resource* resource = value.As<Resource>();
    if (!resource || resource->kind != Prefab::kResourceKind) return false;
    out = resource->data ? *std::static_pointer_cast<Prefab>(resource->data) : Prefab{};
    return true;
  }
  static void Describe(TypeDetail& detail) { detail.resourceKind = Prefab::kResourceKind; }
};

}  // namespace ringroad
