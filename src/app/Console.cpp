#include "app/Console.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/FieldPath.h"
#include "app/ValueText.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ringroad {
namespace {

using Status = CommandResult::Status;

CommandResult Ok(int frames = 0) {
  return {Status::kOk, {}, frames};
}
CommandResult Error(std::string message) {
  return {Status::kError, std::move(message), 0};
}
CommandResult Failed(std::string message) {
  return {Status::kExpectFailed, std::move(message), 0};
}
CommandResult Check(bool held, std::string message) {
  return held ? Ok() : Failed(message);
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The line without its comment: '#' at the start or after a blank.
std::string_view StripComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) return line.substr(0, i);
  }
  return line;
}

std::vector<std::string_view> SplitWords(std::string_view line) {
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
std::string_view RestAfter(std::string_view line, std::size_t count) {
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
bool ParseWord(std::string_view word, Number& out) {
  auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  return error == std::errc() && stop == word.data() + word.size();
}

std::string Quote(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

// The store key and the integer of `pref set KEY INT` / `expect pref KEY INT`: the value is the
// last word and the key everything before it, so keys with blanks work.
bool SplitKeyAndValue(std::string_view rest, std::string& key, int& value) {
  const std::size_t blank = rest.find_last_of(" \t");
  if (blank == std::string_view::npos) return false;
  std::string_view keyText = rest.substr(0, blank);
  while (!keyText.empty() && IsSpace(keyText.back())) keyText.remove_suffix(1);
  key = std::string(keyText);
  return !key.empty() && ParseWord(rest.substr(blank + 1), value);
}

// The object a field refers to, found by following its value.
std::variant<Object*, std::string> ReferredObject(const FieldTarget& target) {
  if (target.type() != ValueType::kObject) return target.path + " does not refer to an object";
  auto read = ReadField(target);
  if (auto* error = std::get_if<std::string>(&read)) return *error;
  return *std::get<Value>(read).As<Object*>();
}

GameObject* OwnerObject(Object* object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) return gameObject;
  if (auto* component = dynamic_cast<Component*>(object)) return &component->gameObject();
  return nullptr;
}

template <class Widget>
Widget* WidgetOf(Object* object) {
  if (auto* widget = dynamic_cast<Widget*>(object)) return widget;
  GameObject* owner = OwnerObject(object);
  return owner ? owner->GetComponent<Widget>() : nullptr;
}

}  // namespace

Console::Console(ConsoleHost host) : host_(std::move(host)), logMark_(Log::Lines().size()) {}

void Console::Print(std::string_view text) const {
  if (host_.print) host_.print(text);
}

CommandResult Console::Execute(std::string_view rawLine) {
  const std::string_view line = StripComment(rawLine);
  const Words words = SplitWords(line);
  if (words.empty()) return Ok();
  const std::string_view command = words[0];
  if (command == "load") return Load(words);
  if (command == "frames") return Frames(words);
  if (command == "run") return Run(words);
  if (command == "call") return Call(words);
  if (command == "get") return Get(words);
  if (command == "set") return Set(words, line);
  if (command == "expect") return Expect(words, line);
  if (command == "pref") return Pref(words, line);
  if (command == "log") return Log(words);
  if (command == "key") return Key(words);
  if (command == "ads") return Ads(words);
  if (command == "net") return Net(words);
  if (command == "device") return DeviceCommand(words);
  if (command == "app") return App(words);
  if (command == "screenshot") return Screenshot(words, line);
  if (command == "quit") return {Status::kQuit, {}, 0};
  return Error("unknown command " + std::string(command));
}

CommandResult Console::Load(const Words& words) {
  int index;
  if (words.size() != 2 || !ParseWord(words[1], index)) return Error("usage: load INDEX");
  if (index < 0 || index >= SceneManager::sceneCountInBuildSettings()) {
    return Error("no scene has build index " + std::string(words[1]) + " (there are " +
                 std::to_string(SceneManager::sceneCountInBuildSettings()) + ")");
  }
  SceneManager::LoadScene(index);
  return Ok(1);
}

CommandResult Console::Frames(const Words& words) {
  int count;
  if (words.size() != 2 || !ParseWord(words[1], count) || count < 0) {
    return Error("usage: frames N (N a whole number, 0 or more)");
  }
  return Ok(count);
}

CommandResult Console::Run(const Words& words) {
  float seconds;
  if (words.size() != 2 || !ParseWord(words[1], seconds) || !(seconds >= 0) ||
      !std::isfinite(seconds)) {
    return Error("usage: run SECONDS");
  }
  return Ok(static_cast<int>(std::ceil(seconds / host_.frameSeconds - 1e-4)));
}

CommandResult Console::Call(const Words& words) {
  if (words.size() < 2) return Error("usage: call CLASS.OP [ARG...]");
  const std::string_view path = words[1];
  const std::size_t dot = path.find('.');
  if (dot == std::string_view::npos) return Error("expected CLASS.OP, not " + std::string(path));
  const ClassInfo* owner = ClassRegistry::Instance().Find(path.substr(0, dot));
  if (!owner) return Error("unknown class " + std::string(path.substr(0, dot)));
  const MethodInfo* method = owner->FindMethod(path.substr(dot + 1));
  if (!method) return Error(owner->name + " has no operation " + std::string(path.substr(dot + 1)));
  const std::size_t given = words.size() - 2;
  if (given != method->params.size()) {
    return Error(std::string(path) + " takes " + std::to_string(method->params.size()) +
                 " arguments, not " + std::to_string(given));
  }
  std::vector<Value> args;
  for (std::size_t i = 0; i < given; ++i) {
    auto value = ParseValue(method->params[i], words[i + 2]);
    if (!value) {
      return Error("argument " + std::to_string(i + 1) + " of " + std::string(path) + " must be " +
                   ValueTypeName(method->params[i]) + ", not " + std::string(words[i + 2]));
    }
    args.push_back(std::move(*value));
  }
  auto target = ResolveClass(owner->name, !method->isStatic);
  if (auto* error = std::get_if<std::string>(&target)) return Error(*error);
  const Value result = method->call(std::get<ClassTarget>(target).instance, args);
  if (result.type() != ValueType::kNone) Print(std::string(path) + " -> " + FormatValue(result));
  return Ok();
}

CommandResult Console::Get(const Words& words) {
  if (words.size() != 2) return Error("usage: get CLASS.FIELD");
  auto target = ResolveField(words[1]);
  if (auto* error = std::get_if<std::string>(&target)) return Error(*error);
  auto value = ReadField(std::get<FieldTarget>(target));
  if (auto* error = std::get_if<std::string>(&value)) return Error(*error);
  Print(std::string(words[1]) + " = " + FormatValue(std::get<Value>(value)));
  return Ok();
}

CommandResult Console::Set(const Words& words, std::string_view line) {
  if (words.size() >= 2 && words[1] == "fill") return SetFill(words);
  if (words.size() < 3) return Error("usage: set CLASS.FIELD VALUE");
  auto resolved = ResolveField(words[1]);
  if (auto* error = std::get_if<std::string>(&resolved)) return Error(*error);
  const FieldTarget& target = std::get<FieldTarget>(resolved);
  const ValueType type = target.type();
  if (type == ValueType::kObject || type == ValueType::kList) {
    return Error(target.path + " holds " + ValueTypeName(type) +
                 " values, which scripts cannot set");
  }
  const std::string_view text = type == ValueType::kString ? RestAfter(line, 2) : words[2];
  if (type != ValueType::kString && words.size() != 3) return Error("usage: set CLASS.FIELD VALUE");
  auto value = ParseValue(type, text);
  if (!value) {
    return Error(target.path + " is " + ValueTypeName(type) + ", not " + std::string(text));
  }
  if (std::string error = WriteField(target, *value); !error.empty()) return Error(error);
  return Ok();
}

CommandResult Console::Expect(const Words& words, std::string_view line) {
  if (words.size() < 2) return Error("usage: expect ...");
  const std::string_view what = words[1];
  if (what == "active" || what == "inactive") return ExpectActive(words, what == "active");
  if (what == "text") return ExpectText(words, line);
  if (what == "fill") return ExpectFill(words);
  if (what == "pref" || what == "nopref") return ExpectPref(words, line);
  if (what == "log" || what == "nolog") return ExpectLog(RestAfter(line, 2), what == "log");
  if (what == "scene") {
    int index;
    if (words.size() != 3 || !ParseWord(words[2], index)) return Error("usage: expect scene INDEX");
    const int active = SceneManager::GetActiveScene().buildIndex;
    return Check(active == index, "expected scene " + std::to_string(index) +
                                      ", the active scene is " + std::to_string(active));
  }
  if (what == "count") return ExpectCount(words);
  if (what == "analytics") return Error("expect analytics is not available yet");
  return ExpectField(words, line);
}

CommandResult Console::ExpectField(const Words& words, std::string_view line) {
  if (words.size() < 3) return Error("usage: expect CLASS.FIELD VALUE");
  auto resolved = ResolveField(words[1]);
  if (auto* error = std::get_if<std::string>(&resolved)) return Error(*error);
  const FieldTarget& target = std::get<FieldTarget>(resolved);
  const ValueType type = target.type();
  if (type == ValueType::kList) return Error(target.path + " is a list: name an entry as FIELD[I]");
  const bool wholeRest = type == ValueType::kString || type == ValueType::kObject;
  const std::string_view text = wholeRest ? RestAfter(line, 2) : words[2];
  if (!wholeRest && words.size() != 3) return Error("usage: expect CLASS.FIELD VALUE");
  auto expected = ParseValue(type, text);
  if (!expected)
    return Error(target.path + " is " + ValueTypeName(type) + ", not " + std::string(text));
  auto actual = ReadField(target);
  if (auto* error = std::get_if<std::string>(&actual)) return Error(*error);
  const Value& value = std::get<Value>(actual);
  return Check(
      ValueMatches(value, *expected),
      "expected " + target.path + " = " + std::string(text) + ", got " + FormatValue(value));
}

CommandResult Console::ExpectActive(const Words& words, bool active) {
  if (words.size() != 3) return Error("usage: expect active|inactive CLASS.FIELD");
  auto resolved = ResolveField(words[2]);
  if (auto* error = std::get_if<std::string>(&resolved)) return Error(*error);
  auto referred = ReferredObject(std::get<FieldTarget>(resolved));
  if (auto* error = std::get_if<std::string>(&referred)) return Error(*error);
  GameObject* object = OwnerObject(std::get<Object*>(referred));
  const bool isActive = object && object->activeInHierarchy();
  const std::string state = !object    ? "refers to no object"
                            : isActive ? "is active"
                                       : "is inactive";
  return Check(isActive == active, "expected " + std::string(words[2]) + " to be " +
                                       (active ? "active" : "inactive") + ", but it " + state);
}

CommandResult Console::ExpectText(const Words& words, std::string_view line) {
  if (words.size() < 3) return Error("usage: expect text CLASS.FIELD TEXT...");
  auto resolved = ResolveField(words[2]);
  if (auto* error = std::get_if<std::string>(&resolved)) return Error(*error);
  auto referred = ReferredObject(std::get<FieldTarget>(resolved));
  if (auto* error = std::get_if<std::string>(&referred)) return Error(*error);
  Text* text = WidgetOf<Text>(std::get<Object*>(referred));
  if (!text) return Error(std::string(words[2]) + " does not refer to a text");
  const std::string_view expected = RestAfter(line, 3);
  return Check(text->text == expected, "expected " + std::string(words[2]) + " to read " +
                                           Quote(expected) + ", it reads " + Quote(text->text));
}

CommandResult Console::ExpectFill(const Words& words) {
  float expected;
  if (words.size() != 4 || !ParseWord(words[3], expected)) {
    return Error("usage: expect fill CLASS.FIELD VALUE");
  }
  auto resolved = ResolveField(words[2]);
  if (auto* error = std::get_if<std::string>(&resolved)) return Error(*error);
  auto referred = ReferredObject(std::get<FieldTarget>(resolved));
  if (auto* error = std::get_if<std::string>(&referred)) return Error(*error);
  Image* image = WidgetOf<Image>(std::get<Object*>(referred));
  if (!image) return Error(std::string(words[2]) + " does not refer to an image");
  return Check(std::fabs(image->fillAmount() - expected) <= 1e-4f,
               "expected the fill of " + std::string(words[2]) + " to be " + std::string(words[3]) +
                   ", it is " + FormatValue(image->fillAmount()));
}

CommandResult Console::SetFill(const Words& words) {
  float fill;
  if (words.size() != 4 || !ParseWord(words[3], fill)) {
    return Error("usage: set fill CLASS.FIELD VALUE");
  }
  auto resolved = ResolveField(words[2]);
  if (auto* error = std::get_if<std::string>(&resolved)) return Error(*error);
  auto referred = ReferredObject(std::get<FieldTarget>(resolved));
  if (auto* error = std::get_if<std::string>(&referred)) return Error(*error);
  Image* image = WidgetOf<Image>(std::get<Object*>(referred));
  if (!image) return Error(std::string(words[2]) + " does not refer to an image");
  image->SetFillAmount(fill);
  return Ok();
}

CommandResult Console::ExpectLog(std::string_view text, bool present) {
  if (text.empty()) return Error(present ? "usage: expect log TEXT" : "usage: expect nolog TEXT");
  const auto& lines = Log::Lines();
  bool found = false;
  for (std::size_t i = std::min(logMark_, lines.size()); i < lines.size() && !found; ++i) {
    found = lines[i].text.find(text) != std::string::npos;
  }
  if (present) return Check(found, "expected a log line with " + Quote(text));
  return Check(!found, "expected no log line with " + Quote(text));
}

CommandResult Console::ExpectCount(const Words& words) {
  int expected;
  if (words.size() != 4 || !ParseWord(words[3], expected)) {
    return Error("usage: expect count CLASS N");
  }
  const ClassInfo* owner = ClassRegistry::Instance().Find(words[2]);
  if (!owner) return Error("unknown class " + std::string(words[2]));
  const int count = Engine::Instance().CountComponentsOfClass(*owner);
  return Check(count == expected, "expected " + std::to_string(expected) + " active " +
                                      owner->name + ", found " + std::to_string(count));
}

CommandResult Console::Pref(const Words& words, std::string_view line) {
  if (words.size() >= 2 && words[1] == "set") {
    std::string key;
    int value;
    if (!SplitKeyAndValue(RestAfter(line, 2), key, value)) return Error("usage: pref set KEY INT");
    PlayerPrefs::SetInt(key, value);
    return Ok();
  }
  if (words.size() >= 2 && words[1] == "get") {
    const std::string key(RestAfter(line, 2));
    if (key.empty()) return Error("usage: pref get KEY");
    Print(PlayerPrefs::HasKey(key) ? key + " = " + std::to_string(PlayerPrefs::GetInt(key))
                                   : key + " is absent");
    return Ok();
  }
  return Error("usage: pref set KEY INT | pref get KEY");
}

CommandResult Console::ExpectPref(const Words& words, std::string_view line) {
  if (words[1] == "nopref") {
    const std::string key(RestAfter(line, 2));
    if (key.empty()) return Error("usage: expect nopref KEY");
    return Check(!PlayerPrefs::HasKey(key), "expected no stored " + Quote(key) + ", it holds " +
                                                std::to_string(PlayerPrefs::GetInt(key)));
  }
  std::string key;
  int expected;
  if (!SplitKeyAndValue(RestAfter(line, 2), key, expected)) {
    return Error("usage: expect pref KEY INT");
  }
  if (!PlayerPrefs::HasKey(key)) {
    return Failed("expected stored " + Quote(key) + " = " + std::to_string(expected) +
                  ", the key is absent");
  }
  const int actual = PlayerPrefs::GetInt(key);
  return Check(actual == expected, "expected stored " + Quote(key) + " = " +
                                       std::to_string(expected) + ", got " +
                                       std::to_string(actual));
}

CommandResult Console::Log(const Words& words) {
  if (words.size() != 2 || words[1] != "clear") return Error("usage: log clear");
  logMark_ = ringroad::Log::Lines().size();
  return Ok();
}

CommandResult Console::Key(const Words& words) {
  if (words.size() != 3 || (words[1] != "down" && words[1] != "up")) {
    return Error("usage: key down|up NAME");
  }
  auto key = KeyFromName(words[2]);
  if (!key) return Error("unknown key " + std::string(words[2]));
  Input::QueueKey(*key, words[1] == "down");
  return Ok();
}

CommandResult Console::Ads(const Words& words) {
  static constexpr std::string_view kFormats[] = {"banner",   "rect",    "interstitial",
                                                  "rewarded", "appopen", "second"};
  float seconds;
  const bool known =
      words.size() == 3 &&
      ((words[1] == "reward" && (words[2] == "complete" || words[2] == "skip")) ||
       ((words[1] == "delay" || words[1] == "length") && ParseWord(words[2], seconds) &&
        seconds >= 0) ||
       (std::find(std::begin(kFormats), std::end(kFormats), words[1]) != std::end(kFormats) &&
        (words[2] == "fill" || words[2] == "nofill")));
  if (!known) {
    return Error(
        "usage: ads FORMAT fill|nofill | ads reward complete|skip | ads delay|length SECONDS");
  }
  return Error("the simulated ad networks are not available yet");
}

CommandResult Console::Net(const Words& words) {
  if (words.size() != 2 || (words[1] != "online" && words[1] != "offline")) {
    return Error("usage: net online|offline");
  }
  Device::OverrideReachable(words[1] == "online");
  return Ok();
}

CommandResult Console::DeviceCommand(const Words& words) {
  int megabytes;
  if (words.size() != 3 || words[1] != "memory" || !ParseWord(words[2], megabytes) ||
      megabytes < 0) {
    return Error("usage: device memory MB");
  }
  Device::OverrideMemory(megabytes);
  return Ok();
}

CommandResult Console::App(const Words& words) {
  if (words.size() != 2 || (words[1] != "pause" && words[1] != "resume")) {
    return Error("usage: app pause|resume");
  }
  Engine::Instance().SendApplicationPause(words[1] == "pause");
  return Ok();
}

CommandResult Console::Screenshot(const Words& words, std::string_view line) {
  if (words.size() < 2) return Error("usage: screenshot NAME");
  if (!host_.screenshot) return Error("screenshot needs a window; this run is headless");
  if (std::string error = host_.screenshot(std::string(RestAfter(line, 1))); !error.empty()) {
    return Error(error);
  }
  return Ok();
}

}  // namespace ringroad
