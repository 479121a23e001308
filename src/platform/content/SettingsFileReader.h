#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ringroad {

// Reads a small settings file of the content folder (ads, links) field by field; every fault
// throws ContentError naming the file, the JSON pointer and what was expected there.
class SettingsFileReader {
 public:
  explicit SettingsFileReader(std::string file) : file_(std::move(file)) {}

  [[noreturn]] void Fail(const std::string& pointer, const std::string& what) const;

  // The object at `pointer`, which may hold only `keys`.
  void OnlyKeys(const nlohmann::json& object, const std::string& pointer,
                std::initializer_list<std::string_view> keys) const;
  const nlohmann::json& At(const nlohmann::json& object, const std::string& pointer,
                           const char* key) const;
  std::string Text(const nlohmann::json& value, const std::string& pointer,
                   std::size_t maxBytes) const;
  bool Flag(const nlohmann::json& value, const std::string& pointer) const;
  float Number(const nlohmann::json& value, const std::string& pointer, float min, float max) const;

 private:
  std::string file_;
};

}  // namespace ringroad
