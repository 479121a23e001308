#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/ValueTraits.h"

// Gives a class the name under which scripts, bindings and delayed calls find it.
#define RINGROAD_CLASS(Name) \
 public:                     \
  static constexpr std::string_view kClassName = #Name;

namespace ringroad {

struct FieldInfo {
  std::string name;
  ValueType type = ValueType::kNone;
  ValueType elementType = ValueType::kNone;
  bool isStatic = false;
  std::function<Value(Object*)> get;
  std::function<bool(Object*, const Value&)> set;  // empty for read-only fields
};

struct MethodInfo {
  std::string name;
  std::vector<ValueType> params;
  bool isStatic = false;
  std::function<Value(Object*, const std::vector<Value>&)> call;
};

struct ClassInfo {
  std::string name;
  bool isComponent = false;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
};

// Declares a class's named operations and fields; T is void for classes with static members only.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class F, class C = T>
  ClassBuilder& Field(std::string name, F C::*member) {
    info_.fields.push_back({std::move(name), ValueTraits<F>::kType, ElementTypeOf<F>(), false,
                            [member](Object* o) { return ValueTraits<F>::To(Self(o)->*member); },
                            [member](Object* o, const Value& v) {
                              return ValueTraits<F>::From(v, Self(o)->*member);
                            }});
    return *this;
  }

  template <class R, class C = T, class... A>
  ClassBuilder& Method(std::string name, R (C::*method)(A...)) {
    return AddMethod<R, A...>(std::move(name), false, [method](Object* o, auto&&... xs) {
      return (Self(o)->*method)(xs...);
    });
  }

  template <class R, class C = T, class... A>
  ClassBuilder& Method(std::string name, R (C::*method)(A...) const) {
    return AddMethod<R, A...>(std::move(name), false, [method](Object* o, auto&&... xs) {
      return (Self(o)->*method)(xs...);
    });
  }

  // A value behind a getter and an optional setter, such as an amount the setter clamps.
  template <class G, class C = T>
  ClassBuilder& Property(std::string name, G (C::*get)() const,
                         void (C::*set)(std::type_identity_t<G>) = nullptr) {
    using F = std::decay_t<G>;
    FieldInfo field{std::move(name),
                    ValueTraits<F>::kType,
                    ElementTypeOf<F>(),
                    false,
                    [get](Object* o) { return ValueTraits<F>::To((Self(o)->*get)()); },
                    {}};
    if (set) {
      field.set = [set](Object* o, const Value& v) {
        F value{};
        if (!ValueTraits<F>::From(v, value)) return false;
        (Self(o)->*set)(value);
        return true;
      };
    }
    info_.fields.push_back(std::move(field));
    return *this;
  }

  template <class F>
  ClassBuilder& StaticField(std::string name, F* variable) {
    info_.fields.push_back(
        {std::move(name), ValueTraits<F>::kType, ElementTypeOf<F>(), true,
         [variable](Object*) { return ValueTraits<F>::To(*variable); },
         [variable](Object*, const Value& v) { return ValueTraits<F>::From(v, *variable); }});
    return *this;
  }

  // A class-wide value behind a getter and a setter, such as an engine setting.
  template <class F>
  ClassBuilder& StaticProperty(std::string name, std::function<F()> get,
                               std::function<void(F)> set) {
    FieldInfo field{std::move(name),
                    ValueTraits<F>::kType,
                    ElementTypeOf<F>(),
                    true,
                    [get](Object*) { return ValueTraits<F>::To(get()); },
                    {}};
    if (set) {
      field.set = [set](Object*, const Value& v) {
        F value{};
        if (!ValueTraits<F>::From(v, value)) return false;
        set(value);
        return true;
      };
    }
    info_.fields.push_back(std::move(field));
    return *this;
  }

  template <class R, class... A>
  ClassBuilder& StaticMethod(std::string name, R (*function)(A...)) {
    return AddMethod<R, A...>(std::move(name), true,
                              [function](Object*, auto&&... xs) { return function(xs...); });
  }

 private:
  template <class R, class... A, class Call>
  ClassBuilder& AddMethod(std::string name, bool isStatic, Call call) {
    info_.methods.push_back({std::move(name),
                             {ValueTraits<std::decay_t<A>>::kType...},
                             isStatic,
                             [call](Object* o, const std::vector<Value>& args) {
                               return CallWith<R, A...>(
                                   [&](auto&&... xs) { return call(o, xs...); }, args);
                             }});
    return *this;
  }

  static T* Self(Object* object) { return static_cast<T*>(object); }

  // Arguments are checked against `params` by the caller; a mismatch here calls with defaults.
  template <class R, class... A, class Invoke>
  static Value CallWith(Invoke&& invoke, const std::vector<Value>& args) {
    return CallIndexed<R, A...>(std::forward<Invoke>(invoke), args,
                                std::index_sequence_for<A...>{});
  }

  template <class R, class... A, class Invoke, std::size_t... I>
  static Value CallIndexed(Invoke&& invoke, const std::vector<Value>& args,
                           std::index_sequence<I...>) {
    std::tuple<std::decay_t<A>...> converted;
    if (args.size() == sizeof...(A)) {
      (ValueTraits<std::decay_t<A>>::From(args[I], std::get<I>(converted)), ...);
    }
    if constexpr (std::is_void_v<R>) {
      invoke(std::get<I>(converted)...);
      return {};
    } else {
      return ValueTraits<std::decay_t<R>>::To(invoke(std::get<I>(converted)...));
    }
  }

  ClassInfo& info_;
};

// Every class that scripts, bindings or delayed calls can reach by name.
class ClassRegistry {
 public:
  static ClassRegistry& Instance();

  // The entry of component class T, declared on first use from T::Reflect when T has one.
  template <class T>
  const ClassInfo& Ensure() {
    if (auto it = byType_.find(typeid(T)); it != byType_.end()) return *it->second;
    ClassInfo& info = Insert(std::string(T::kClassName), typeid(T));
    info.isComponent = true;
    ClassBuilder<T> builder(info);
    if constexpr (requires { T::Reflect(builder); }) T::Reflect(builder);
    return info;
  }

  // A class with class-wide members only, such as the engine's settings.
  void RegisterStatic(std::string name, const std::function<void(ClassBuilder<void>&)>& reflect);

  const ClassInfo* Find(std::string_view name) const;

 private:
  ClassInfo& Insert(std::string name, std::type_index type);
  std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
  std::unordered_map<std::type_index, ClassInfo*> byType_;
};

}  // namespace ringroad
