/*
 * Loads scenes and prefabs by name, compiles them and hands out shared templates. Load does the
 * work for both kinds: it looks in compiled_, checks the name and the nesting, has the file read
 * and compiled, runs the rules and keeps the result. Compiling a file calls back into Prefab for
 * the prefabs it places, so Load is re-entered and compiling_ serves as its stack. Decoders,
 * generators, rules, facts and overrides have to be registered before the files they concern are
 * loaded, as a kept template is neither compiled nor checked again.
 */
#include "platform/content/ContentLibrary.h"

#include <algorithm>

#include "platform/content/ContentError.h"
#include "platform/content/JsonFile.h"
#include "platform/content/SceneCompiler.h"

namespace ringroad {
namespace {

// Names become file names: no folders, no dots at the start, nothing a shell would read.
// Variants of variants and prefabs in prefabs run a few levels deep; far more is a mistake.
constexpr std::size_t kMaxPrefabNesting = 32;

// With slashes and a leading dot refused, a name such as ".." or "a/b" cannot lead out of its
// subfolder.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > 100 || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
  });
}

}  // namespace

ContentLibrary::ContentLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

void ContentLibrary::AddDecoder(std::string kind, ResourceDecoder decoder) {
  decoders_.insert_or_assign(std::move(kind), std::move(decoder));
}

void ContentLibrary::AddGenerator(std::string name, NodeGenerator generator) {
  generators_.insert_or_assign(std::move(name), std::move(generator));
}

void ContentLibrary::AddExpander(std::string className, ComponentExpander expander) {
  expanders_.insert_or_assign(std::move(className), std::move(expander));
}

const ComponentExpander* ContentLibrary::FindExpander(std::string_view className) const {
  auto it = expanders_.find(className);
  return it == expanders_.end() ? nullptr : &it->second;
}

const ResourceDecoder* ContentLibrary::FindDecoder(std::string_view kind) const {
  auto it = decoders_.find(kind);
  return it == decoders_.end() ? nullptr : &it->second;
}

const NodeGenerator* ContentLibrary::FindGenerator(std::string_view name) const {
  auto it = generators_.find(name);
  return it == generators_.end() ? nullptr : &it->second;
}

std::shared_ptr<const SceneTemplate> ContentLibrary::Scene(const std::string& name) {
  return Load("scenes", name, false);
}

std::shared_ptr<const SceneTemplate> ContentLibrary::Prefab(const std::string& name) {
  return Load("prefabs", name, true);
}

std::shared_ptr<const LazyResource> ContentLibrary::SharedResource(
    const ResourceDecoder& decoder, const std::string& kind, const nlohmann::json& description) {
  // Dumping sorts the keys of an object, so {"a":1,"b":2} and {"b":2,"a":1} share one entry. The
  // kind stands in front because two kinds may take the same description.
  std::shared_ptr<const LazyResource>& shared = resources_[kind + "\n" + description.dump()];
  if (!shared) {
    // The lambda owns copies of the maker and the description, as it may run after the parsed file
    // is gone.
    shared = std::make_shared<const LazyResource>(
        [make = decoder.make, description] { return make(description); });
  }
  return shared;
}

std::shared_ptr<const SceneTemplate> ContentLibrary::Load(const std::string& subfolder,
                                                          const std::string& name, bool isPrefab) {
  const std::string key = subfolder + "/" + name;
  if (auto it = compiled_.find(key); it != compiled_.end()) return it->second;
  if (!IsPlainName(name)) {
    throw ContentError(
        subfolder, "",
        "\"" + name.substr(0, 100) + "\" is not a plain file name (letters, digits, - _ .)");
  }
  // When a places b and b places a again, compiling_ holds both and the message reads
  // prefabs/a.json -> prefabs/b.json -> prefabs/a.json.
  if (auto first = std::find(compiling_.begin(), compiling_.end(), key);
      first != compiling_.end()) {
    std::string chain;
    for (auto it = first; it != compiling_.end(); ++it) chain += *it + ".json -> ";
    throw ContentError(key + ".json", "",
                       "the prefab places itself, through " + chain + key + ".json");
  }
  // The file at the bottom of the stack counts too, so a scene can have 31 prefabs nested below it
  // and the next is refused.
  if (compiling_.size() >= kMaxPrefabNesting) {
    throw ContentError(
        key + ".json", "",
        "prefabs placed inside prefabs nest deeper than " + std::to_string(kMaxPrefabNesting));
  }
  const std::filesystem::path path = folder_ / subfolder / (name + ".json");
  compiling_.push_back(key);
  std::shared_ptr<const SceneTemplate> compiled;
  try {
    compiled = CompileSceneFile(ReadJsonFile(path), path.string(), isPrefab, *this);
  } catch (...) {
    // Left on the stack, a file that failed would look like a cycle the next time it is asked for.
    compiling_.pop_back();
    throw;
  }
  compiling_.pop_back();
  // Rules run before the template is kept, so a file that breaks one fails again on the next
  // request.
  ApplyRules(*compiled);
  compiled_.emplace(key, compiled);
  return compiled;
}

void ContentLibrary::AddRule(std::string className, ComponentRule rule) {
  rules_.emplace(std::move(className), std::move(rule));
}

void ContentLibrary::SetFact(std::string name, int value) {
  facts_.insert_or_assign(std::move(name), value);
}

void ContentLibrary::AddOverride(FieldOverride override) {
  overrides_.push_back(std::move(override));
}

void ContentLibrary::ApplyRules(const SceneTemplate& compiled) const {
  for (const NodeTemplate& node : compiled.nodes) {
    for (const ComponentTemplate& component : node.components) {
      const ComponentSettings settings(component, compiled, facts_);
      // Rules a class declares also bind the classes derived from it, while rules added to the
      // library go by the component's exact class name.
      for (const ClassInfo* info = component.info; info; info = info->base) {
        for (const auto& rule : info->rules) rule(settings);
      }
      auto [first, last] = rules_.equal_range(component.info->name);
      for (auto it = first; it != last; ++it) it->second(settings);
    }
  }
}

std::vector<std::string> ContentLibrary::FileNames(const std::string& subfolder) const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_ / subfolder, error)) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  // A folder that cannot be listed is a fault, not a folder without files.
  if (error && error != std::errc::no_such_file_or_directory) {
    throw ContentError((folder_ / subfolder).string(), "", "cannot be listed: " + error.message());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace ringroad
