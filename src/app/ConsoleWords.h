#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/Console.h"
#include "app/FieldPath.h"
#include "platform/core/GameObject.h"

// The words and answers of console commands, shared by the files that carry them out.
namespace ringroad::console {

using Status = CommandResult::Status;

inline CommandResult Ok(int frames = 0) {
  return {Status::kOk, {}, frames};
}
inline CommandResult Error(std::string message) {
  return {Status::kError, std::move(message), 0};
}
inline CommandResult Failed(std::string message) {
  return {Status::kExpectFailed, std::move(message), 0};
}
inline CommandResult Check(bool held, std::string message) {
  return held ? Ok() : Failed(message);
}

inline bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The line without its comment: '#' at the start or after a blank.
inline std::string_view StripComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) return line.substr(0, i);
  }
  return line;
}

inline std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Everything after the first `count` words, blanks around it removed.
inline std::string_view RestAfter(std::string_view line, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t word = 0; word < count; ++word) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
  }
  std::string_view rest = line.substr(i);
  while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && IsSpace(rest.back())) rest.remove_suffix(1);
  return rest;
}

template <class Number>
inline bool ParseWord(std::string_view word, Number& out) {
  auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  return error == std::errc() && stop == word.data() + word.size();
}

inline std::string Quote(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

// The store key and the integer of `pref set KEY INT` / `expect pref KEY INT`: the value is the
// last word and the key everything before it, so keys with blanks work.
inline bool SplitKeyAndValue(std::string_view rest, std::string& key, int& value) {
  const std::size_t blank = rest.find_last_of(" \t");
  if (blank == std::string_view::npos) return false;
  std::string_view keyText = rest.substr(0, blank);
  while (!keyText.empty() && IsSpace(keyText.back())) keyText.remove_suffix(1);
  key = std::string(keyText);
  return !key.empty() && ParseWord(rest.substr(blank + 1), value);
}

// The object the field named by a path refers to, found by following its value.
inline std::variant<Object*, std::string> ReferredObject(std::string_view path) {
  auto resolved = ResolveField(path);
  if (auto* error = std::get_if<std::string>(&resolved)) return *error;
  const FieldTarget& target = std::get<FieldTarget>(resolved);
  if (target.type() != ValueType::kObject) return target.path + " does not refer to an object";
  auto read = ReadField(target);
  if (auto* error = std::get_if<std::string>(&read)) return *error;
  return std::get<Value>(read).object();
}

inline GameObject* OwnerObject(Object* object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) return gameObject;
  if (auto* component = dynamic_cast<Component*>(object)) return &component->gameObject();
  return nullptr;
}

// The widget of a kind ("a text", "an image") that the field named by a path refers to: the
// object itself or a component on its scene object.
template <class Widget>
std::variant<Widget*, std::string> WidgetAt(std::string_view path, std::string_view kind) {
  auto referred = ReferredObject(path);
  if (auto* error = std::get_if<std::string>(&referred)) return *error;
  Object* object = std::get<Object*>(referred);
  Widget* widget = dynamic_cast<Widget*>(object);
  if (!widget) {
    GameObject* owner = OwnerObject(object);
    widget = owner ? owner->GetComponent<Widget>() : nullptr;
  }
  if (!widget) return std::string(path) + " does not refer to " + std::string(kind);
  return widget;
}

}  // namespace ringroad::console
