#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/ValueTraits.h"

// Gives a class the name under which scripts, scene files, bindings and delayed calls find it.
// Registering a class whose own macro is missing fails to compile.
#define RINGROAD_CLASS(Name)                            \
 public:                                                \
  static constexpr std::string_view kClassName = #Name; \
  using ReflectedClass = Name;                          \
  using ReflectedBase = void;

// The same for a class that inherits its registered base's fields and operations.
#define RINGROAD_SUBCLASS(Name, Base)                   \
 public:                                                \
  static constexpr std::string_view kClassName = #Name; \
  using ReflectedClass = Name;                          \
  using ReflectedBase = Base;

namespace ringroad {

class GameObject;
class Component;
class ComponentSettings;  // a component's settings as a content file gave them

// What a field's value must keep wherever it comes from, a file or the console: every number in
// it (each of a vector's, a colour's or a list's) within bounds, a reference on a 3D object.
struct FieldRange {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  bool aboveMin = false;  // min itself is out of range
  bool spatial = false;   // names an object with a 3D place, not a UI element

  // Empty when every number of `value` is in range; otherwise what was expected.
  std::string Check(const Value& value) const;
  bool bounded() const {
    return min > -std::numeric_limits<double>::infinity() ||
           max < std::numeric_limits<double>::infinity();
  }
};

struct FieldInfo {
  std::string name;
  TypeDetail detail;
  bool isStatic = false;
  std::function<Value(Object*)> get;
  std::function<bool(Object*, const Value&)> set;  // empty for read-only fields
  FieldRange range;

  ValueType type() const { return detail.type; }
  ValueType elementType() const { return detail.elementType; }
};

struct MethodInfo {
  std::string name;
  std::vector<TypeDetail> params;
  bool isStatic = false;
  // Converts the arguments and calls; false, naming the first unfit argument, when one does not
  // convert. Reached through CallOperation, which checks the count first.
  std::function<bool(Object*, const std::vector<Value>&, Value& result, std::size_t& unfit)> call;
};

struct ClassInfo {
  std::string name;
  const ClassInfo* base = nullptr;
  bool isComponent = false;
  // Its place among the classes registered by their C++ type, from 0, to index tables kept per
  // class.
  std::size_t number = 0;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  // Adds a fresh component of this class; empty for abstract classes.
  std::function<Component*(GameObject&)> create;
  // What a content file's settings of this class must keep beyond each field's own range, such
  // as lists as long as the levels; each throws through ComponentSettings::Fail.
  std::vector<std::function<void(const ComponentSettings&)>> rules;

  // Own members first, then the base's.
  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
  bool IsA(const ClassInfo& other) const;
};

// Calls a registered operation after checking the number and types of the arguments: the one
// path shared by the console, buttons, scene bindings and delayed calls. The result, or why not.
std::variant<Value, std::string> CallOperation(const ClassInfo& owner, const MethodInfo& method,
                                               Object* target, const std::vector<Value>& args);

// Declares a class's named operations and fields; T is void for classes with static members only.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class F, class C = T>
  ClassBuilder& Field(std::string name, F C::*member) {
    info_.fields.push_back(
        {std::move(name),
         TypeDetailOf<F>(),
         false,
         [member](Object* o) { return ValueTraits<F>::To(Self(o)->*member); },
         [member](Object* o, const Value& v) { return ValueTraits<F>::From(v, Self(o)->*member); },
         {}});
    return *this;
  }

  // A member of a member, such as `input.throttle`.
  template <class F, class S, class C = T>
  ClassBuilder& Field(std::string name, S C::*outer, F S::*inner) {
    info_.fields.push_back(
        {std::move(name),
         TypeDetailOf<F>(),
         false,
         [outer, inner](Object* o) { return ValueTraits<F>::To(Self(o)->*outer.*inner); },
         [outer, inner](Object* o, const Value& v) {
           return ValueTraits<F>::From(v, Self(o)->*outer.*inner);
         },
         {}});
    return *this;
  }

  // Bounds for the field declared last: numbers from min to max.
  ClassBuilder& Range(double min, double max) {
    info_.fields.back().range.min = min;
    info_.fields.back().range.max = max;
    return *this;
  }
  // Numbers above zero, up to max.
  ClassBuilder& Positive(double max = std::numeric_limits<double>::infinity()) {
    Range(0, max);
    info_.fields.back().range.aboveMin = true;
    return *this;
  }
  // The field declared last names an object with a place in the world, not a UI element.
  ClassBuilder& Spatial() {
    info_.fields.back().range.spatial = true;
    return *this;
  }
  // A check of a content file's settings of the class that spans fields or files.
  ClassBuilder& Rule(std::function<void(const ComponentSettings&)> rule) {
    info_.rules.push_back(std::move(rule));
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
                    TypeDetailOf<F>(),
                    false,
                    [get](Object* o) { return ValueTraits<F>::To((Self(o)->*get)()); },
                    {},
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
        {std::move(name),
         TypeDetailOf<F>(),
         true,
         [variable](Object*) { return ValueTraits<F>::To(*variable); },
         [variable](Object*, const Value& v) { return ValueTraits<F>::From(v, *variable); },
         {}});
    return *this;
  }

  // A class-wide value behind a getter and a setter, such as an engine setting.
  template <class F>
  ClassBuilder& StaticProperty(std::string name, std::function<F()> get,
                               std::function<void(F)> set) {
    FieldInfo field{std::move(name),
                    TypeDetailOf<F>(),
                    true,
                    [get](Object*) { return ValueTraits<F>::To(get()); },
                    {},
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
    info_.methods.push_back(
        {std::move(name),
         {TypeDetailOf<std::decay_t<A>>()...},
         isStatic,
         [call](Object* o, const std::vector<Value>& args, Value& result, std::size_t& unfit) {
           return CallWith<R, A...>([&](auto&&... xs) { return call(o, xs...); }, args, result,
                                    unfit, std::index_sequence_for<A...>{});
         }});
    return *this;
  }

  static T* Self(Object* object) { return static_cast<T*>(object); }

  template <class R, class... A, class Invoke, std::size_t... I>
  static bool CallWith(Invoke&& invoke, const std::vector<Value>& args, Value& result,
                       std::size_t& unfit, std::index_sequence<I...>) {
    std::tuple<std::decay_t<A>...> converted;
    // Stops at the first argument that does not convert.
    const bool fits = ((ValueTraits<std::decay_t<A>>::From(args[I], std::get<I>(converted)) ||
                        (unfit = I, false)) &&
                       ...);
    if (!fits) return false;
    if constexpr (std::is_void_v<R>) {
      invoke(std::get<I>(converted)...);
      result = {};
    } else {
      result = ValueTraits<std::decay_t<R>>::To(invoke(std::get<I>(converted)...));
    }
    return true;
  }

  ClassInfo& info_;
};

// Every class that scripts, scene files, bindings or delayed calls can reach by name.
class ClassRegistry {
 public:
  static ClassRegistry& Instance();

  // The entry of component class T, declared on first use from T::Reflect when T has one, after
  // its registered base. Defined with GameObject, which can add the component.
  template <class T>
  const ClassInfo& Ensure();

  // A class with class-wide members only, such as the engine's settings.
  void RegisterStatic(std::string name, const std::function<void(ClassBuilder<void>&)>& reflect);

  const ClassInfo* Find(std::string_view name) const;

 private:
  ClassInfo& Insert(std::string name, std::type_index type);
  std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
  std::unordered_map<std::type_index, ClassInfo*> byType_;
};

}  // namespace ringroad
