/*
 * Holds the reflected classes by name and by type, looks up their fields and methods, and checks
 * values against a field's range. Lookups climb the chain of base classes, starting from the class
 * itself. CallOperation runs a method from a list of loosely typed values: it checks the count and
 * the target, converts each argument, then makes the call, and returns either the result or an
 * error text.
 */
#include "platform/core/ClassRegistry.h"

#include <cmath>
#include <stdexcept>

namespace ringroad {
namespace {

// Infinity and NaN fail even where the range has no upper limit. The minimum itself is allowed
// unless aboveMin is set; the maximum is included.
bool InRange(const FieldRange& range, double number) {
  return std::isfinite(number) && (range.aboveMin ? number > range.min : number >= range.min) &&
         number <= range.max;
}

std::string Bound(double number) {
  return FormatValue(Value(static_cast<float>(number)));
}

// Words the limits as InRange applies them. For 0 to 1 with aboveMin set, the text is "a number
// above 0 up to 1"; with no maximum, the second half is dropped.
std::string Expected(const FieldRange& range) {
  const bool hasMax = range.max < std::numeric_limits<double>::infinity();
  if (range.aboveMin) {
    return "a number above " + Bound(range.min) + (hasMax ? " up to " + Bound(range.max) : "");
  }
  if (range.min == -std::numeric_limits<double>::infinity())
    return "a number up to " + Bound(range.max);
  if (!hasMax) return "a number of " + Bound(range.min) + " or more";
  return "a number from " + Bound(range.min) + " to " + Bound(range.max);
}

}  // namespace

// Vectors must fit in every component, and lists are checked item by item through recursion. A
// value of a type not named here passes, as `good` starts out true.
std::string FieldRange::Check(const Value& value) const {
  if (!bounded()) return {};
  auto fits = [this](double number) { return InRange(*this, number); };
  bool good = true;
  if (const int* i = value.As<int>()) good = fits(*i);
  if (const float* f = value.As<float>()) good = fits(*f);
  if (const auto* v = value.As<glm::vec2>()) good = fits(v->x) && fits(v->y);
  if (const auto* v = value.As<glm::vec3>()) good = fits(v->x) && fits(v->y) && fits(v->z);
  if (const auto* v = value.As<glm::vec4>())
    good = fits(v->x) && fits(v->y) && fits(v->z) && fits(v->w);
  if (const auto* list = value.As<Value::List>()) {
    for (const Value& item : *list) {
      // The error quotes the first item that doesn't fit, not the whole list.
      if (std::string error = Check(item); !error.empty()) return error;
    }
  }
  return good ? std::string() : "expected " + Expected(*this) + ", not " + FormatValue(value);
}

// The nearest class wins, so a field hides one of the same name in a base. The pointer leads into
// the ClassInfo's own list.
const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
  for (const ClassInfo* info = this; info; info = info->base) {
    for (const FieldInfo& field : info->fields) {
      if (field.name == fieldName) return &field;
    }
  }
  return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view methodName) const {
  for (const ClassInfo* info = this; info; info = info->base) {
    for (const MethodInfo& method : info->methods) {
      if (method.name == methodName) return &method;
    }
  }
  return nullptr;
}

// Compares addresses, not names, which relies on one ClassInfo per class. A class counts as being
// itself.
bool ClassInfo::IsA(const ClassInfo& other) const {
  for (const ClassInfo* info = this; info; info = info->base) {
    if (info == &other) return true;
  }
  return false;
}

std::variant<Value, std::string> CallOperation(const ClassInfo& owner, const MethodInfo& method,
                                               Object* target, const std::vector<Value>& args) {
  const std::string path = owner.name + "." + method.name;
  if (args.size() != method.params.size()) {
    return path + " takes " + std::to_string(method.params.size()) + " arguments, not " +
           std::to_string(args.size());
  }
  if (!method.isStatic && !target) return path + " has no live " + owner.name + " to run on";
  std::vector<Value> converted(args.size());
  // Shows the argument as the caller passed it, before conversion, and counts from 1: index 0 is
  // "argument 1".
  auto unfitArgument = [&](std::size_t i) {
    const TypeDetail& wanted = method.params[i];
    return "argument " + std::to_string(i + 1) + " of " + path + " must be " +
           (wanted.refClass.empty() ? ValueTypeName(wanted.type) : "a " + wanted.refClass) +
           ", not " + FormatValue(args[i]);
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!ConvertValue(args[i], method.params[i].type, converted[i])) return unfitArgument(i);
  }
  Value result;
  // When the call refuses an argument that converted well, it returns false and leaves that
  // argument's index here.
  std::size_t unfit = 0;
  if (!method.call(target, converted, result, unfit)) return unfitArgument(unfit);
  return result;
}

// Built on first use, so classes can register during static initialisation, whatever the order of
// the source files.
ClassRegistry& ClassRegistry::Instance() {
  static ClassRegistry registry;
  return registry;
}

void ClassRegistry::RegisterStatic(std::string name,
                                   const std::function<void(ClassBuilder<void>&)>& reflect) {
  // A repeated name is ignored and the first registration stays, whereas Insert throws.
  if (byName_.contains(name)) return;
  auto info = std::make_unique<ClassInfo>();
  info->name = name;
  ClassBuilder<void> builder(*info);
  reflect(builder);
  byName_.emplace(std::move(name), std::move(info));
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

ClassInfo& ClassRegistry::Insert(std::string name, std::type_index type) {
  if (byName_.contains(name)) throw std::logic_error("two classes are registered as " + name);
  auto info = std::make_unique<ClassInfo>();
  info->name = name;
  // Numbers run from 0 in order of insertion. Static classes are not in byType_, so they neither
  // get a number here nor use one up.
  info->number = byType_.size();
  // The reference outlives the move below, because only the owning pointer moves and not the
  // ClassInfo.
  ClassInfo& entry = *info;
  byName_.emplace(std::move(name), std::move(info));
  byType_.emplace(type, &entry);
  return entry;
}

}  // namespace ringroad
