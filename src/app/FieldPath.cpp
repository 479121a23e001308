/*
 * Turns the text CLASS.FIELD or CLASS.FIELD[I] into a bound target, then reads or writes the field
 * through it. ResolveField parses the path, finds the class and field, and has ResolveClass supply
 * a live instance unless the field is static. ReadField and WriteField take that target and go
 * through the field's own getter and setter. Failures come back as text, never as exceptions
 * raised here.
 */
#include "app/FieldPath.h"

#include <charconv>

#include "platform/core/Engine.h"

namespace ringroad {

std::variant<ClassTarget, std::string> ResolveClass(std::string_view className,
                                                    bool needsInstance) {
  const ClassInfo* owner = ClassRegistry::Instance().Find(className);
  if (!owner) return "unknown class " + std::string(className);
  ClassTarget target{owner, nullptr};
  if (needsInstance) {
    target.instance = Engine::Instance().FindComponentOfClass(*owner);
    if (!target.instance) return "no active " + owner->name + " in the scene";
  }
  return target;
}

std::variant<FieldTarget, std::string> ResolveField(std::string_view path) {
  const std::size_t dot = path.find('.');
  // Rejects a missing dot and an empty side, so ".speed" and "Car." both fail. The first dot
  // splits the path; any later one stays in the field name.
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == path.size()) {
    return "expected CLASS.FIELD, not " + std::string(path);
  }
  std::string_view fieldName = path.substr(dot + 1);
  std::optional<std::size_t> index;
  if (const std::size_t open = fieldName.find('['); open != std::string_view::npos) {
    const std::string_view inside = fieldName.substr(open + 1);
    std::size_t value = 0;
    auto [stop, error] = std::from_chars(inside.data(), inside.data() + inside.size(), value);
    // For "[12]", inside is "12]" and parsing must stop at its last character, the bracket. An
    // empty inside already fails in from_chars, and "[12" stops at the end, so *stop is read only
    // within the text.
    if (error != std::errc() || stop != inside.data() + inside.size() - 1 || *stop != ']') {
      return "bad list index in " + std::string(path);
    }
    index = value;
    fieldName = fieldName.substr(0, open);
  }
  const ClassInfo* owner = ClassRegistry::Instance().Find(path.substr(0, dot));
  if (!owner) return "unknown class " + std::string(path.substr(0, dot));
  const FieldInfo* field = owner->FindField(fieldName);
  if (!field) return owner->name + " has no field " + std::string(fieldName);
  // ReadField and WriteField dereference the list without a check, relying on this refusal. The
  // list's length is checked there instead, since it can change after the path is resolved.
  if (index && field->type() != ValueType::kList) {
    return owner->name + "." + field->name + " is not a list";
  }
  auto resolved = ResolveClass(owner->name, !field->isStatic);
  if (auto* error = std::get_if<std::string>(&resolved)) return *error;
  return FieldTarget{std::string(path), owner, field, std::get<ClassTarget>(resolved).instance,
                     index};
}

std::variant<Value, std::string> ReadField(const FieldTarget& target) {
  Value value = target.field->get(target.instance);
  if (!target.index) return value;
  const Value::List& list = *value.As<Value::List>();
  if (*target.index >= list.size()) {
    return target.path + " is past the end of a list of " + std::to_string(list.size());
  }
  return list[*target.index];
}

std::string WriteField(const FieldTarget& target, const Value& value) {
  if (!target.field->set) return target.owner->name + "." + target.field->name + " is read-only";
  // The range a scene file is held to holds for what is typed, too.
  if (std::string error = target.field->range.Check(value); !error.empty()) {
    return target.path + ": " + error;
  }
  Value written = value;
  if (target.index) {
    // An element cannot be set by itself: the list is fetched, one item replaced, and the whole
    // list handed to the setter.
    Value list = target.field->get(target.instance);
    Value::List& items = *std::get_if<Value::List>(&list.data);
    if (*target.index >= items.size()) {
      return target.path + " is past the end of a list of " + std::to_string(items.size());
    }
    items[*target.index] = value;
    written = std::move(list);
  }
  if (!target.field->set(target.instance, written)) {
    return "cannot write " + FormatValue(value) + " to " + target.path;
  }
  return {};
}

}  // namespace ringroad
