/*
 * Checks one JSON value at a time against the type and limits its caller gives, and returns it as
 * a plain C++ value. Every check ends in Fail, which throws, so the code after a check can rely on
 * it. The caller passes each value's pointer along, because the value itself doesn't know where it
 * stands.
 */
#include "platform/content/SettingsFileReader.h"

#include <algorithm>
#include <sstream>

#include "platform/content/ContentError.h"

namespace ringroad {

using nlohmann::json;

void SettingsFileReader::Fail(const std::string& pointer, const std::string& what) const {
  throw ContentError(file_, pointer, what);
}

void SettingsFileReader::OnlyKeys(const json& object, const std::string& pointer,
                                  std::initializer_list<std::string_view> keys) const {
  // The root's pointer is empty, so it is shown as "/" to leave something readable in the message.
  if (!object.is_object()) Fail(pointer.empty() ? "/" : pointer, "expected an object");
  for (const auto& [key, value] : object.items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      Fail(pointer + "/" + key, "unknown key");
    }
  }
}

const json& SettingsFileReader::At(const json& object, const std::string& pointer,
                                   const char* key) const {
  // A value that is not an object has no keys to find, so it ends in the same error as an absent
  // key. The returned reference points into `object` and lives only as long as it does.
  const auto it = object.find(key);
  if (it == object.end()) Fail(pointer, std::string("missing \"") + key + "\"");
  return *it;
}

std::string SettingsFileReader::Text(const json& value, const std::string& pointer,
                                     std::size_t maxBytes) const {
  if (!value.is_string()) Fail(pointer, "expected a string");
  std::string text = value.get<std::string>();
  if (text.size() > maxBytes) {
    Fail(pointer, "expected at most " + std::to_string(maxBytes) + " characters");
  }
  return text;
}

bool SettingsFileReader::Flag(const json& value, const std::string& pointer) const {
  if (!value.is_boolean()) Fail(pointer, "expected true or false");
  return value.get<bool>();
}

float SettingsFileReader::Number(const json& value, const std::string& pointer, float min,
                                 float max) const {
  // The type is tested first because get throws the JSON library's own error on a non-number. Both
  // bounds are included.
  const bool inRange =
      value.is_number() && value.get<double>() >= min && value.get<double>() <= max;
  if (!inRange) {
    std::ostringstream range;  // 0 to 60, not 0.0 to 60.0
    range << "expected a number from " << min << " to " << max;
    Fail(pointer, range.str());
  }
  return value.get<float>();
}

}  // namespace ringroad
