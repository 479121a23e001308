#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/SceneTemplate.h"

namespace ringroad {

// One component's settings as a file gave them, for rules that span fields: the last value of a
// field wins, as overrides do when the file is built.
class ComponentSettings {
 public:
  ComponentSettings(const ComponentTemplate& component, std::string source);

  const ClassInfo& info() const { return *component_.info; }
  // Null when the file leaves the field at the class's default.
  const FieldSetting* Find(std::string_view field) const;
  // A list field's entries; empty when unset.
  const std::vector<TemplateValue>& List(std::string_view field) const;
  std::optional<int> Int(std::string_view field) const;

  // Throws ContentError at the field (or at `inside`, a JSON pointer below it).
  [[noreturn]] void Fail(std::string_view field, const std::string& message,
                         std::string_view inside = "") const;

 private:
  const ComponentTemplate& component_;
  std::string source_;
};

// The entries of a list value, and an entry of a record value, as a build would see them.
const std::vector<TemplateValue>& ListEntries(const TemplateValue& value);
const TemplateValue& RecordEntry(const TemplateValue& record, const RecordInfo& info,
                                 std::string_view field);

// What a class's settings must keep beyond each field's type; throws through Fail.
using ComponentRule = std::function<void(const ComponentSettings&)>;

}  // namespace ringroad
