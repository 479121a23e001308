// The console's expectations: what scripts check of fields, widgets, the store and the log.
#include <cmath>

#include "app/Console.h"
#include "app/ConsoleWords.h"
#include "app/FieldPath.h"
#include "app/ValueText.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ringroad {

using namespace console;

// Keywords are tried first, and any other second word is taken as a field path. A malformed line
// or a path that does not resolve gives kError, while a well-formed expectation that does not hold
// gives kExpectFailed, so a driver can tell a broken script from a failed check.
CommandResult Console::Expect(const Words& words, std::string_view line) {
  if (words.size() < 2) return Error("usage: expect ...");
  const std::string_view what = words[1];
  if (what == "active" || what == "inactive") return ExpectActive(words, what == "active");
  if (what == "text") return ExpectText(words, line);
  if (what == "fill") return ExpectFill(words);
  if (what == "pref" || what == "nopref") return ExpectPref(words, line);
  // The searched text is the rest of the line, so blanks inside it count.
  if (what == "log" || what == "nolog") return ExpectLog(RestAfter(line, 2), what == "log");
  if (what == "scene") {
    int index;
    if (words.size() != 3 || !ParseWord(words[2], index)) return Error("usage: expect scene INDEX");
    const int active = SceneManager::GetActiveScene().buildIndex;
    return Check(active == index, "expected scene " + std::to_string(index) +
                                      ", the active scene is " + std::to_string(active));
  }
  if (what == "count") return ExpectCount(words);
  if (what == "analytics") return ExpectAnalytics(words, line);
  return ExpectField(words, line);
}

CommandResult Console::ExpectField(const Words& words, std::string_view line) {
  if (words.size() < 3) return Error("usage: expect CLASS.FIELD VALUE");
  auto resolved = ResolveField(words[1]);
  if (auto* error = std::get_if<std::string>(&resolved)) return Error(*error);
  const FieldTarget& target = std::get<FieldTarget>(resolved);
  const ValueType type = target.type();
  // A list has no single value to compare, so it is refused before any parsing.
  if (type == ValueType::kList) return Error(target.path + " is a list: name an entry as FIELD[I]");
  // String and object values may contain blanks and take the rest of the line; other types must be
  // exactly one word.
  const bool wholeRest = type == ValueType::kString || type == ValueType::kObject;
  const std::string_view text = wholeRest ? RestAfter(line, 2) : words[2];
  if (!wholeRest && words.size() != 3) return Error("usage: expect CLASS.FIELD VALUE");
  auto expected = ParseValue(type, text);
  if (!expected)
    return Error(target.path + " is " + ValueTypeName(type) + ", not " + std::string(text));
  auto actual = ReadField(target);
  if (auto* error = std::get_if<std::string>(&actual)) return Error(*error);
  const Value& value = std::get<Value>(actual);
  // The values are compared, not their texts. The message shows the expectation as it was typed
  // beside the actual value as formatted.
  return Check(
      ValueMatches(value, *expected),
      "expected " + target.path + " = " + std::string(text) + ", got " + FormatValue(value));
}

// Handles both keywords: the state is worked out once and compared with the wanted one.
CommandResult Console::ExpectActive(const Words& words, bool active) {
  if (words.size() != 3) return Error("usage: expect active|inactive CLASS.FIELD");
  auto referred = ReferredObject(words[2]);
  if (auto* error = std::get_if<std::string>(&referred)) return Error(*error);
  GameObject* object = OwnerObject(std::get<Object*>(referred));
  // A field that refers to nothing counts as inactive, so "expect inactive" passes for it. An
  // object that is itself switched on is still inactive when a parent is off.
  const bool isActive = object && object->activeInHierarchy();
  const std::string state = !object    ? "refers to no object"
                            : isActive ? "is active"
                                       : "is inactive";
  return Check(isActive == active, "expected " + std::string(words[2]) + " to be " +
                                       (active ? "active" : "inactive") + ", but it " + state);
}

CommandResult Console::ExpectText(const Words& words, std::string_view line) {
  if (words.size() < 3) return Error("usage: expect text CLASS.FIELD TEXT...");
  auto widget = WidgetAt<Text>(words[2], "a text");
  if (auto* error = std::get_if<std::string>(&widget)) return Error(*error);
  const Text* text = std::get<Text*>(widget);
  // Three words leave this empty, so "expect text A.b" checks that the widget shows nothing.
  // Otherwise the whole text must be equal, letter case included; a part of it is not enough.
  const std::string_view expected = RestAfter(line, 3);
  return Check(text->text == expected, "expected " + std::string(words[2]) + " to read " +
                                           Quote(expected) + ", it reads " + Quote(text->text));
}

CommandResult Console::ExpectFill(const Words& words) {
  float expected;
  if (words.size() != 4 || !ParseWord(words[3], expected)) {
    return Error("usage: expect fill CLASS.FIELD VALUE");
  }
  auto widget = WidgetAt<Image>(words[2], "an image");
  if (auto* error = std::get_if<std::string>(&widget)) return Error(*error);
  const Image* image = std::get<Image*>(widget);
  // The tolerance lets a script write a rounded decimal: 0.3333 matches a fill of one third, which
  // is about 0.00003 away, but 0.333 does not.
  return Check(std::fabs(image->fillAmount() - expected) <= 1e-4f,
               "expected the fill of " + std::string(words[2]) + " to be " + std::string(words[3]) +
                   ", it is " + FormatValue(image->fillAmount()));
}

CommandResult Console::ExpectLog(std::string_view text, bool present) {
  // Every line contains the empty text, so without this test "expect log" would pass on any line
  // and "expect nolog" would fail on any.
  if (text.empty()) return Error(present ? "usage: expect log TEXT" : "usage: expect nolog TEXT");
  const auto& lines = Log::Lines();
  bool found = false;
  // Looks for the text anywhere in a line, from the mark on, and stops at the first hit. After a
  // log clear at 40 lines, the search starts at index 40.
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
  // The number must match exactly, so "expect count CLASS 0" checks that none is there.
  return Check(count == expected, "expected " + std::to_string(expected) + " active " +
                                      owner->name + ", found " + std::to_string(count));
}

CommandResult Console::ExpectAnalytics(const Words& words, std::string_view line) {
  constexpr std::string_view kUsage = "usage: expect analytics start|complete|fail NAME";
  // A status and at least one word of the name must follow "analytics"; the name may go on to the
  // end of the line.
  if (words.size() < 4) return Error(std::string(kUsage));
  const auto status = ProgressionStatusNamed(words[2]);
  // An unknown status is a mistake in the script, so it is an error and not a failed expectation.
  if (!status) return Error(std::string(kUsage));
  // The name as the service keeps it, so an overlong name matches its stored cut.
  const std::string name = BoundedEventName(RestAfter(line, 3), Analytics::kMaxNameBytes);
  const auto sent = Analytics::EventsSince(analyticsMark_);
  // One matching event is enough; its position and any repeats do not matter.
  for (const ProgressionEvent& event : sent) {
    if (event.status == *status && event.name == name) return Ok();
  }
  constexpr std::size_t kShown = 5;
  std::string listed;
  // Lists the latest events, five at most. The minimum keeps the iterator from stepping before the
  // beginning: with eight events the list starts at the fourth, with three at the first.
  for (auto event = sent.end() - std::min(kShown, sent.size()); event != sent.end(); ++event) {
    if (!listed.empty()) listed += ", ";
    listed += std::string(ProgressionStatusName(event->status)) + " " + Quote(event->name);
  }
  return Failed("expected an analytics event " + std::string(words[2]) + " " + Quote(name) +
                (sent.empty() ? ", none was sent" : "; sent: " + listed));
}

CommandResult Console::ExpectPref(const Words& words, std::string_view line) {
  // Reading words[1] needs no check here, as Expect has already matched it. For nopref the whole
  // rest is the key, whereas for pref the last word is the value.
  if (words[1] == "nopref") {
    const std::string key(RestAfter(line, 2));
    if (key.empty()) return Error("usage: expect nopref KEY");
    return Check(!PlayerPrefs::HasKey(key), "expected no stored " + Quote(key) + ", it holds " +
                                                std::to_string(PlayerPrefs::GetInt(key)));
  }
  std::string key;
  int expected;
  // "expect pref high score 12" gives the key "high score" and the value 12. A rest of one word
  // has no value and is refused.
  if (!SplitKeyAndValue(RestAfter(line, 2), key, expected)) {
    return Error("usage: expect pref KEY INT");
  }
  // Handled before the value is read, so a missing key fails whatever GetInt would answer for it,
  // even when 0 is expected.
  if (!PlayerPrefs::HasKey(key)) {
    return Failed("expected stored " + Quote(key) + " = " + std::to_string(expected) +
                  ", the key is absent");
  }
  const int actual = PlayerPrefs::GetInt(key);
  return Check(actual == expected, "expected stored " + Quote(key) + " = " +
                                       std::to_string(expected) + ", got " +
                                       std::to_string(actual));
}

}  // namespace ringroad
