#pragma once

#include <functional>
#include <map>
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
  ComponentSettings(const ComponentTemplate& component, const SceneTemplate& file,
                    const std::map<std::string, int, std::less<>>& facts);

  const ClassInfo& info() const { return *component_.info; }
  // Null when the file leaves the field at the class's default.
  const FieldSetting* Find(std::string_view field) const;
  // A list field's entries; empty when unset.
  const std::vector<TemplateValue>& List(std::string_view field) const;
  std::optional<int> Int(std::string_view field) const;
  // A number the game set on the library; throws when it was never set.
  int Fact(std::string_view name) const;
  // The file's objects, for rules that hold one list to what another names.
  const SceneTemplate& file() const { return file_; }
  // The object's path from its root, and the prefab file placed at it (empty for none).
  std::string PathOf(int node) const;
  std::string PlacedFrom(int node) const;
  bool IsUi(int node) const;

  // A list the component reaches by index must cover it.
  void NeedsEntries(std::string_view field, std::size_t wanted, const std::string& what) const;
  // The same for a list the file sets; one left unset is its placement's to fill.
  void NeedsEntriesWhenSet(std::string_view field, std::size_t wanted,
                           const std::string& what) const;
  // A list beyond what the component reaches is a mistake as well.
  void NeedsAtMost(std::string_view field, std::size_t most, const std::string& what) const;

  // Throws ContentError at the field (or at `inside`, a JSON pointer below it).
  [[noreturn]] void Fail(std::string_view field, const std::string& message,
                         std::string_view inside = "") const;

 private:
  const ComponentTemplate& component_;
  const SceneTemplate& file_;
  const std::map<std::string, int, std::less<>>& facts_;
};

// The entries of a list value, and an entry of a record value, as a build would see them.
const std::vector<TemplateValue>& ListEntries(const TemplateValue& value);
const TemplateValue& RecordEntry(const TemplateValue& record, const RecordInfo& info,
                                 std::string_view field);
// A whole number a value holds; 0 for any other value.
int IntEntry(const TemplateValue& value);
// The node a reference names; -1 for none.
int NodeEntry(const TemplateValue& value);
std::optional<float> FloatEntry(const TemplateValue& value);

// What a class's settings must keep beyond each field's type; throws through Fail.
using ComponentRule = std::function<void(const ComponentSettings&)>;

}  // namespace ringroad
