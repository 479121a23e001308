#include "platform/content/ComponentRules.h"

#include "platform/content/ContentError.h"

namespace ringroad {

ComponentSettings::ComponentSettings(const ComponentTemplate& component, std::string source)
    : component_(component), source_(std::move(source)) {}

const FieldSetting* ComponentSettings::Find(std::string_view field) const {
  const FieldSetting* found = nullptr;
  for (const FieldSetting& setting : component_.fields) {
    if (setting.field->name == field) found = &setting;
  }
  return found;
}

const std::vector<TemplateValue>& ComponentSettings::List(std::string_view field) const {
  static const std::vector<TemplateValue> kEmpty;
  const FieldSetting* setting = Find(field);
  return setting ? ListEntries(setting->value) : kEmpty;
}

std::optional<int> ComponentSettings::Int(std::string_view field) const {
  const FieldSetting* setting = Find(field);
  if (!setting) return std::nullopt;
  const Value* value = std::get_if<Value>(&setting->value.data);
  const int* number = value ? value->As<int>() : nullptr;
  return number ? std::optional<int>(*number) : std::nullopt;
}

void ComponentSettings::Fail(std::string_view field, const std::string& message,
                             std::string_view inside) const {
  const FieldSetting* setting = Find(field);
  const std::string pointer =
      setting ? setting->pointer : component_.pointer + "/" + std::string(field);
  throw ContentError(source_, pointer + std::string(inside),
                     component_.info->name + "." + std::string(field) + ": " + message);
}

const std::vector<TemplateValue>& ListEntries(const TemplateValue& value) {
  static const std::vector<TemplateValue> kEmpty;
  const auto* list = std::get_if<std::vector<TemplateValue>>(&value.data);
  return list ? *list : kEmpty;
}

const TemplateValue& RecordEntry(const TemplateValue& record, const RecordInfo& info,
                                 std::string_view field) {
  static const TemplateValue kNone;
  const std::vector<TemplateValue>& fields = ListEntries(record);
  const int index = info.FieldIndex(field);
  return index >= 0 && static_cast<std::size_t>(index) < fields.size()
             ? fields[static_cast<std::size_t>(index)]
             : kNone;
}

}  // namespace ringroad
