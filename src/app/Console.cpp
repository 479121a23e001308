/*
 * Turns one line of text into an action on the engine and answers with a CommandResult. Execute
 * drops the comment, splits the line into words and picks a handler by the first word; the handler
 * checks its words and answers Ok or an error text for the driver to show. No time passes here:
 * load, frames and run hand back a frame count that the driver must run before the next command.
 * Commands that take free text also receive the line, since the words have lost the blanks between
 * them. The log mark is the one console member that a command changes.
 */
#include "app/Console.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ConsoleWords.h"
#include "app/FieldPath.h"
#include "app/ValueText.h"
#include "platform/ads_sdk/SimulatedAdNetwork.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"

namespace ringroad {

using namespace console;

// No command moves the analytics mark afterwards, so log clear leaves the analytics expectations
// counting from construction.
Console::Console(ConsoleHost host)
    : host_(std::move(host)), analyticsMark_(Analytics::eventCount()) {}

// Calling an empty std::function throws, so a host without a print callback simply loses the
// output.
void Console::Print(std::string_view text) const {
  if (host_.print) host_.print(text);
}

// The words are views into the caller's text, which must stay alive until the call returns.
CommandResult Console::Execute(std::string_view rawLine) {
  const std::string_view line = StripComment(rawLine);
  const Words words = SplitWords(line);
  // A blank or comment-only line succeeds and asks for no frames. This must come before words[0]
  // is read.
  if (words.empty()) return Ok();
  const std::string_view command = words[0];
  if (command == "load") return Load(words);
  if (command == "frames") return Frames(words);
  if (command == "run") return Run(words);
  if (command == "call") return Call(words);
  if (command == "get") return Get(words);
  // The line passed on is the one without its comment, so a trailing "# note" never becomes part
  // of a value.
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
  // Nothing is shut down here; the driver has to act on kQuit. Further words on the line are
  // ignored.
  if (command == "quit") return {Status::kQuit, {}, 0};
  return Error("unknown command " + std::string(command));
}

CommandResult Console::Load(const Words& words) {
  if (words.size() != 2) return Error("usage: load INDEX or load NAME");
  int index;
  // A word that is a whole number is taken as an index before names are tried. "3" is index 3,
  // while "3a" leaves characters unparsed and is looked up as a name.
  if (!ParseWord(words[1], index)) {
    index = SceneManager::BuildIndexOf(words[1]);
    if (index < 0) return Error("no scene is named " + std::string(words[1]));
  }
  // Guards typed indices: with five scenes in the build, 0 to 4 pass, and -1 or 5 is refused
  // before the scene manager sees it.
  if (index < 0 || index >= SceneManager::sceneCountInBuildSettings()) {
    return Error("no scene has build index " + std::string(words[1]) + " (there are " +
                 std::to_string(SceneManager::sceneCountInBuildSettings()) + ")");
  }
  SceneManager::LoadScene(index);
  // Asks for one frame, so the driver advances the game between the load and the next command.
  return Ok(1);
}

CommandResult Console::Frames(const Words& words) {
  int count;
  // The order of the tests matters: count has no value until ParseWord succeeds. Zero is allowed
  // and runs nothing.
  if (words.size() != 2 || !ParseWord(words[1], count) || count < 0 || count > kMaxFrames) {
    return Error("usage: frames N (N a whole number from 0 to " + std::to_string(kMaxFrames) + ")");
  }
  return Ok(count);
}

CommandResult Console::Run(const Words& words) {
  float seconds;
  // Written as !(seconds > 0) so that "nan", which from_chars accepts, is refused as well; "inf"
  // falls to the upper limit.
  if (words.size() != 2 || !ParseWord(words[1], seconds) || !(seconds > 0) ||
      seconds > kMaxRunSeconds) {
    return Error("usage: run SECONDS (more than 0 and at most " +
                 std::to_string(static_cast<int>(kMaxRunSeconds)) + ")");
  }
  // In double, so that a tiny frame duration cannot overflow the count before it is checked.
  const double frames = std::ceil(static_cast<double>(seconds) / host_.frameSeconds - 1e-4);
  // The count was rounded up after taking off 1e-4, so a quotient of 30.00001 stays 30 frames
  // while 30.6 becomes 31. The negated comparison also refuses NaN, and both limits must hold
  // before the cast to int below.
  if (!(frames >= 1) || frames > kMaxFrames) {
    char told[96];
    // Rounding up a tiny negative gives -0.0, which would print as "-0"; the condition shows that,
    // and NaN, as a plain 0.
    std::snprintf(told, sizeof told, " would be %.6g frames of %.6g s; a run takes 1 to ",
                  frames > 0 ? frames : 0.0, host_.frameSeconds);
    return Error("run " + std::string(words[1]) + told + std::to_string(kMaxFrames) + " frames");
  }
  return Ok(static_cast<int>(frames));
}

CommandResult Console::Call(const Words& words) {
  if (words.size() < 2) return Error("usage: call CLASS.OP [ARG...]");
  const std::string_view path = words[1];
  // Splits at the first dot, so "A.B.C" looks for the operation "B.C" in class "A".
  const std::size_t dot = path.find('.');
  if (dot == std::string_view::npos) return Error("expected CLASS.OP, not " + std::string(path));
  const ClassInfo* owner = ClassRegistry::Instance().Find(path.substr(0, dot));
  if (!owner) return Error("unknown class " + std::string(path.substr(0, dot)));
  const MethodInfo* method = owner->FindMethod(path.substr(dot + 1));
  if (!method) return Error(owner->name + " has no operation " + std::string(path.substr(dot + 1)));
  const std::size_t given = words.size() - 2;
  // The count must match exactly, as no defaults are filled in. "call A.Op 1 2" has four words, so
  // two are arguments.
  if (given != method->params.size()) {
    return Error(std::string(path) + " takes " + std::to_string(method->params.size()) +
                 " arguments, not " + std::to_string(given));
  }
  std::vector<Value> args;
  // All arguments are parsed before the target is resolved, so a bad one is reported without
  // anything having been called. Each argument is a single word, even for a string parameter.
  for (std::size_t i = 0; i < given; ++i) {
    auto value = ParseValue(method->params[i].type, words[i + 2]);
    if (!value) {
      return Error("argument " + std::to_string(i + 1) + " of " + std::string(path) + " must be " +
                   ValueTypeName(method->params[i].type) + ", not " + std::string(words[i + 2]));
    }
    args.push_back(std::move(*value));
  }
  // A static operation passes false here, as it needs no instance to run on.
  auto target = ResolveClass(owner->name, !method->isStatic);
  if (auto* error = std::get_if<std::string>(&target)) return Error(*error);
  auto called = CallOperation(*owner, *method, std::get<ClassTarget>(target).instance, args);
  if (auto* error = std::get_if<std::string>(&called)) return Error(*error);
  const Value& result = std::get<Value>(called);
  // An operation without a result prints nothing; the command still succeeds.
  if (result.type() != ValueType::kNone) Print(std::string(path) + " -> " + FormatValue(result));
  return Ok();
}

CommandResult Console::Get(const Words& words) {
  if (words.size() != 2) return Error("usage: get CLASS.FIELD");
  auto target = ResolveField(words[1]);
  if (auto* error = std::get_if<std::string>(&target)) return Error(*error);
  // Finding the field and reading it can fail separately, and either error text is passed on
  // unchanged.
  auto value = ReadField(std::get<FieldTarget>(target));
  if (auto* error = std::get_if<std::string>(&value)) return Error(*error);
  Print(std::string(words[1]) + " = " + FormatValue(std::get<Value>(value)));
  return Ok();
}

CommandResult Console::Set(const Words& words, std::string_view line) {
  // Tested before the path is resolved, so "fill" in this place is never taken for a field.
  if (words.size() >= 2 && words[1] == "fill") return SetFill(words);
  if (words.size() < 3) return Error("usage: set CLASS.FIELD VALUE");
  auto resolved = ResolveField(words[1]);
  if (auto* error = std::get_if<std::string>(&resolved)) return Error(*error);
  const FieldTarget& target = std::get<FieldTarget>(resolved);
  const ValueType type = target.type();
  if (type == ValueType::kObject || type == ValueType::kList || type == ValueType::kCall ||
      type == ValueType::kResource) {
    return Error(target.path + " holds " + ValueTypeName(type) +
                 " values, which scripts cannot set");
  }
  // A string takes the rest of the line with its inner blanks: "set A.b two words" stores "two
  // words". Other types take one word, and surplus words are refused rather than dropped.
  const std::string_view text = type == ValueType::kString ? RestAfter(line, 2) : words[2];
  if (type != ValueType::kString && words.size() != 3) return Error("usage: set CLASS.FIELD VALUE");
  auto value = ParseValue(type, text);
  if (!value) {
    return Error(target.path + " is " + ValueTypeName(type) + ", not " + std::string(text));
  }
  // WriteField answers with an empty text on success.
  if (std::string error = WriteField(target, *value); !error.empty()) return Error(error);
  return Ok();
}

CommandResult Console::SetFill(const Words& words) {
  float fill;
  if (words.size() != 4 || !ParseWord(words[3], fill)) {
    return Error("usage: set fill CLASS.FIELD VALUE");
  }
  // The path names a field that refers to the image itself or to an object or component beside it;
  // WidgetAt looks in both places.
  auto widget = WidgetAt<Image>(words[2], "an image");
  if (auto* error = std::get_if<std::string>(&widget)) return Error(*error);
  std::get<Image*>(widget)->SetFillAmount(fill);
  return Ok();
}

CommandResult Console::Pref(const Words& words, std::string_view line) {
  if (words.size() >= 2 && words[1] == "set") {
    std::string key;
    int value;
    // The last word is the value: "pref set high score 12" stores 12 under "high score".
    if (!SplitKeyAndValue(RestAfter(line, 2), key, value)) return Error("usage: pref set KEY INT");
    PlayerPrefs::SetInt(key, value);
    return Ok();
  }
  if (words.size() >= 2 && words[1] == "get") {
    const std::string key(RestAfter(line, 2));
    if (key.empty()) return Error("usage: pref get KEY");
    // HasKey is asked first, so a missing key is told apart from a stored zero.
    Print(PlayerPrefs::HasKey(key) ? key + " = " + std::to_string(PlayerPrefs::GetInt(key))
                                   : key + " is absent");
    return Ok();
  }
  return Error("usage: pref set KEY INT | pref get KEY");
}

CommandResult Console::Log(const Words& words) {
  if (words.size() != 2 || words[1] != "clear") return Error("usage: log clear");
  // Moves the mark to the end of the log and deletes no lines. The name is qualified because plain
  // Log means this member function here.
  logMark_ = ringroad::Log::Lines().size();
  return Ok();
}

CommandResult Console::Key(const Words& words) {
  if (words.size() != 3 || (words[1] != "down" && words[1] != "up")) {
    return Error("usage: key down|up NAME");
  }
  auto key = KeyFromName(words[2]);
  if (!key) return Error("unknown key " + std::string(words[2]));
  // No frames are asked for, so a script that wants the game to move on after the key must follow
  // with frames or run.
  Input::QueueKey(*key, words[1] == "down");
  return Ok();
}

CommandResult Console::Ads(const Words& words) {
  // Skips the command word itself. Execute never dispatches an empty list, so begin() + 1 is
  // valid.
  const Words steering(words.begin() + 1, words.end());
  if (std::string error = ApplyAdCommand(SimulatedAdNetwork::settings(), steering);
      !error.empty()) {
    return Error(error);
  }
  return Ok();
}

CommandResult Console::Net(const Words& words) {
  if (words.size() != 2 || (words[1] != "online" && words[1] != "offline")) {
    return Error("usage: net online|offline");
  }
  // Any other word was refused above, so whatever is not "online" means offline.
  Device::OverrideReachable(words[1] == "online");
  return Ok();
}

CommandResult Console::DeviceCommand(const Words& words) {
  int megabytes;
  // megabytes is compared only after ParseWord has filled it; zero is accepted.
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
  // The name is the rest of the line and may hold blanks. The callback was tested just above
  // because a headless host leaves it empty.
  if (std::string error = host_.screenshot(std::string(RestAfter(line, 1))); !error.empty()) {
    return Error(error);
  }
  return Ok();
}

}  // namespace ringroad
