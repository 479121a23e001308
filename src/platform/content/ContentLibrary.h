#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ComponentRules.h"
#include "platform/content/SceneTemplate.h"

namespace ringroad {

// Makes an asset of one kind from its description in a scene file ({"box": [2, 1, 4]}).
struct ResourceDecoder {
  // Empty when the description is good; otherwise what was expected.
  std::function<std::string(const nlohmann::json&)> check;
  std::function<Value(const nlohmann::json&)> make;
};

// C++ that builds part of an object data cannot describe, such as a vehicle from its catalogue
// entry ({"generate": {"vehicle": "Sparrow"}}).
struct NodeGenerator {
  std::function<std::string(const nlohmann::json&)> check;
  std::function<std::function<void(GameObject&)>(const nlohmann::json&)> prepare;
  // Classes it adds to the object itself, which the file may configure and refer to.
  std::vector<std::string> adds;
};

// What a component entry stands for when it says more than its class takes, such as a mesh whose
// parts carry their colliders: the entry as the class takes it and the components it implies.
struct ComponentExpansion {
  std::string error;  // non-empty when the entry is wrong, naming where below it
  nlohmann::json entry;
  std::vector<std::pair<nlohmann::json, std::string>> implied;  // with their pointer below entry
};
// Nothing when the entry is to be taken as written.
using ComponentExpander = std::function<std::optional<ComponentExpansion>(const nlohmann::json&)>;

// A value the program gives a field of every component of a class in every file, after what
// the files say, such as a count the command line asks for.
struct FieldOverride {
  std::string className;
  std::string field;
  Value value;
};

// The content folder: scene files under scenes/, templates under prefabs/, each compiled once
// and kept. Every error is a ContentError naming the file and the JSON pointer.
class ContentLibrary {
 public:
  explicit ContentLibrary(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }
  void AddDecoder(std::string kind, ResourceDecoder decoder);
  void AddGenerator(std::string name, NodeGenerator generator);
  void AddExpander(std::string className, ComponentExpander expander);
  const ComponentExpander* FindExpander(std::string_view className) const;
  const ResourceDecoder* FindDecoder(std::string_view kind) const;
  const NodeGenerator* FindGenerator(std::string_view name) const;
  // Checked on every component of the class in every file compiled from then on, beside the
  // rules the class declares itself; for engine classes whose rules name other engine layers.
  void AddRule(std::string className, ComponentRule rule);
  // A number of the game that rules check content against, such as the size of the garage.
  void SetFact(std::string name, int value);
  // Applied to every file compiled from then on; held to the field's type and range.
  void AddOverride(FieldOverride override);
  const std::vector<FieldOverride>& overrides() const { return overrides_; }

  // scenes/NAME.json and prefabs/NAME.json.
  std::shared_ptr<const SceneTemplate> Scene(const std::string& name);
  std::shared_ptr<const SceneTemplate> Prefab(const std::string& name);
  // The asset a checked description makes, one for every identical description in the folder.
  std::shared_ptr<const LazyResource> SharedResource(const ResourceDecoder& decoder,
                                                     const std::string& kind,
                                                     const nlohmann::json& description);

  // Names of the files in scenes/ or prefabs/, without ".json", sorted; throws ContentError when
  // the folder is there but cannot be listed.
  std::vector<std::string> FileNames(const std::string& subfolder) const;

 private:
  std::shared_ptr<const SceneTemplate> Load(const std::string& subfolder, const std::string& name,
                                            bool isPrefab);
  void ApplyRules(const SceneTemplate& compiled) const;

  std::filesystem::path folder_;
  std::map<std::string, ResourceDecoder, std::less<>> decoders_;
  std::map<std::string, NodeGenerator, std::less<>> generators_;
  std::map<std::string, ComponentExpander, std::less<>> expanders_;
  std::multimap<std::string, ComponentRule, std::less<>> rules_;
  std::map<std::string, int, std::less<>> facts_;
  std::vector<FieldOverride> overrides_;
  std::map<std::string, std::shared_ptr<const SceneTemplate>> compiled_;
  std::map<std::string, std::shared_ptr<const LazyResource>> resources_;  // by kind and text
  std::vector<std::string> compiling_;  // prefabs being compiled, to refuse cycles
};

}  // namespace ringroad
