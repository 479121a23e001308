/*
 * Gives the rules that check a component's settings one way to read them and to report what is
 * wrong. Lookups start from Find, and the Needs checks build on List and end in Fail, which throws
 * a ContentError naming the file and the place in it. The free functions below read single entries
 * of a list or record and answer a mismatch with a fallback instead of an error.
 */
#include "platform/content/ComponentRules.h"

#include "platform/content/ContentError.h"

namespace ringroad {

ComponentSettings::ComponentSettings(const ComponentTemplate& component, const SceneTemplate& file,
                                     const std::map<std::string, int, std::less<>>& facts)
    : component_(component), file_(file), facts_(facts) {}

std::string ComponentSettings::PathOf(int node) const {
  std::string path;
  // Climbs from the node to its root, putting each parent's name in front: "lamp" under "front"
  // under "car" gives "car/front/lamp". A negative node gives an empty path.
  for (int at = node; at >= 0; at = file_.nodes[static_cast<std::size_t>(at)].parent) {
    path = file_.nodes[static_cast<std::size_t>(at)].name + (path.empty() ? "" : "/" + path);
  }
  return path;
}

std::string ComponentSettings::PlacedFrom(int node) const {
  // The first placement with this root wins; an empty result means there is none.
  for (const auto& [root, source] : file_.placements) {
    if (root == node) return source;
  }
  return {};
}

bool ComponentSettings::IsUi(int node) const {
  // The index is cast to unsigned, so node must be 0 or more; -1 is not accepted here as it is in
  // PathOf.
  return IsUiNode(file_.nodes[static_cast<std::size_t>(node)]);
}

void ComponentSettings::NeedsEntries(std::string_view field, std::size_t wanted,
                                     const std::string& what) const {
  // An unset field counts as having no entries, so it fails for any wanted above 0.
  const std::size_t size = List(field).size();
  if (size < wanted) {
    Fail(field, "needs " + std::to_string(wanted) + " entries (" + what + "), has " +
                    std::to_string(size));
  }
}

void ComponentSettings::NeedsEntriesWhenSet(std::string_view field, std::size_t wanted,
                                            const std::string& what) const {
  // Leaving the field out is fine; setting it to a list that is too short is not.
  if (Find(field)) NeedsEntries(field, wanted, what);
}

void ComponentSettings::NeedsAtMost(std::string_view field, std::size_t most,
                                    const std::string& what) const {
  const std::size_t size = List(field).size();
  // Exactly `most` entries still pass, and so does an unset field.
  if (size > most) {
    Fail(field, "holds " + std::to_string(size) + " entries, more than the " +
                    std::to_string(most) + " " + what);
  }
}

int ComponentSettings::Fact(std::string_view name) const {
  auto it = facts_.find(name);
  if (it == facts_.end()) {
    // A missing fact stops the check instead of standing in as 0, which would make a limit look
    // real. No single field is to blame, so the error points at the component.
    throw ContentError(file_.source, component_.pointer,
                       component_.info->name + " is checked against " + std::string(name) +
                           ", which the game never told the content library");
  }
  return it->second;
}

const FieldSetting* ComponentSettings::Find(std::string_view field) const {
  const FieldSetting* found = nullptr;
  for (const FieldSetting& setting : component_.fields) {
    // The search runs on after a match, so the last setting of a repeated field counts.
    if (setting.field->name == field) found = &setting;
  }
  return found;
}

const std::vector<TemplateValue>& ComponentSettings::List(std::string_view field) const {
  static const std::vector<TemplateValue> kEmpty;
  const FieldSetting* setting = Find(field);
  // The empty list is static because a reference is returned; a caller cannot tell an unset field
  // from an empty list.
  return setting ? ListEntries(setting->value) : kEmpty;
}

std::optional<int> ComponentSettings::Int(std::string_view field) const {
  const FieldSetting* setting = Find(field);
  if (!setting) return std::nullopt;
  const Value* value = std::get_if<Value>(&setting->value.data);
  const int* number = value ? value->As<int>() : nullptr;
  // Unlike IntEntry, this keeps "no int here" apart from a real 0.
  return number ? std::optional<int>(*number) : std::nullopt;
}

void ComponentSettings::Fail(std::string_view field, const std::string& message,
                             std::string_view inside) const {
  const FieldSetting* setting = Find(field);
  // An unset field has no pointer of its own, so one is built: component "/a/2" and field "size"
  // give "/a/2/size". The text in `inside` is appended to reach a spot within the field.
  const std::string pointer =
      setting ? setting->pointer : component_.pointer + "/" + std::string(field);
  throw ContentError(file_.source, pointer + std::string(inside),
                     component_.info->name + "." + std::string(field) + ": " + message);
}

const std::vector<TemplateValue>& ListEntries(const TemplateValue& value) {
  static const std::vector<TemplateValue> kEmpty;
  const auto* list = std::get_if<std::vector<TemplateValue>>(&value.data);
  return list ? *list : kEmpty;
}

int IntEntry(const TemplateValue& value) {
  const Value* plain = std::get_if<Value>(&value.data);
  const int* number = plain ? plain->As<int>() : nullptr;
  // A value that holds no int reads as 0, the same as a stored 0.
  return number ? *number : 0;
}

int NodeEntry(const TemplateValue& value) {
  const NodeRef* ref = std::get_if<NodeRef>(&value.data);
  // No node is -1, which PathOf turns into an empty path.
  return ref ? ref->node : -1;
}

std::optional<float> FloatEntry(const TemplateValue& value) {
  const Value* plain = std::get_if<Value>(&value.data);
  const float* number = plain ? plain->As<float>() : nullptr;
  return number ? std::optional<float>(*number) : std::nullopt;
}

const TemplateValue& RecordEntry(const TemplateValue& record, const RecordInfo& info,
                                 std::string_view field) {
  static const TemplateValue kNone;
  const std::vector<TemplateValue>& fields = ListEntries(record);
  // A record's values are a list in the order FieldIndex gives. The bounds check covers both an
  // unknown field and a record with too few values.
  const int index = info.FieldIndex(field);
  return index >= 0 && static_cast<std::size_t>(index) < fields.size()
             ? fields[static_cast<std::size_t>(index)]
             : kNone;
}

}  // namespace ringroad
