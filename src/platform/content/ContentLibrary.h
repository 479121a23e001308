#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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

// The content folder: scene files under scenes/, templates under prefabs/, each compiled once
// and kept. Every error is a ContentError naming the file and the JSON pointer.
class ContentLibrary {
 public:
  explicit ContentLibrary(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }
  void AddDecoder(std::string kind, ResourceDecoder decoder);
  void AddGenerator(std::string name, NodeGenerator generator);
  const ResourceDecoder* FindDecoder(std::string_view kind) const;
  const NodeGenerator* FindGenerator(std::string_view name) const;
  // Checked on every component of the class in every file compiled from then on.
  void AddRule(std::string className, ComponentRule rule);

  // scenes/NAME.json and prefabs/NAME.json.
  std::shared_ptr<const SceneTemplate> Scene(const std::string& name);
  std::shared_ptr<const SceneTemplate> Prefab(const std::string& name);
  // The asset a checked description makes, one for every identical description in the folder.
  std::shared_ptr<const LazyResource> SharedResource(const ResourceDecoder& decoder,
                                                     const std::string& kind,
                                                     const nlohmann::json& description);

  // Names of the files in scenes/ or prefabs/, without ".json", sorted.
  std::vector<std::string> FileNames(const std::string& subfolder) const;

 private:
  std::shared_ptr<const SceneTemplate> Load(const std::string& subfolder, const std::string& name,
                                            bool isPrefab);
  void ApplyRules(const SceneTemplate& compiled) const;

  std::filesystem::path folder_;
  std::map<std::string, ResourceDecoder, std::less<>> decoders_;
  std::map<std::string, NodeGenerator, std::less<>> generators_;
  std::multimap<std::string, ComponentRule, std::less<>> rules_;
  std::map<std::string, std::shared_ptr<const SceneTemplate>> compiled_;
  std::map<std::string, std::shared_ptr<const LazyResource>> resources_;  // by kind and text
  std::vector<std::string> compiling_;  // prefabs being compiled, to refuse cycles
};

}  // namespace ringroad
