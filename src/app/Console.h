#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ringroad {

struct CommandResult {
  enum class Status { kOk, kExpectFailed, kError, kQuit };
  Status status = Status::kOk;
  std::string message;
  // Frames the driver runs before the next command.
  int framesToRun = 0;
};

// What the console may reach beyond the engine; a headless run has no window.
struct ConsoleHost {
  float frameSeconds = 1.0f / 60;
  // Writes a screenshot and answers an error text; empty when there is no window.
  std::function<std::string(const std::string&)> screenshot;
  std::function<void(std::string_view)> print;
};

// The commands of scenario scripts and of the in-game console. A command never runs frames
// itself: it tells its driver how many to run, so the same commands work headless and in the
// window loop.
class Console {
 public:
  static constexpr std::size_t kMaxLineBytes = 4096;
  // What one `frames` or `run` may ask for: a million frames, an hour of game time at most.
  static constexpr int kMaxFrames = 1'000'000;
  static constexpr float kMaxRunSeconds = 3600;

  explicit Console(ConsoleHost host);

  CommandResult Execute(std::string_view line);

 private:
  using Words = std::vector<std::string_view>;
  CommandResult Load(const Words& words);
  CommandResult Frames(const Words& words);
  CommandResult Run(const Words& words);
  CommandResult Call(const Words& words);
  CommandResult Get(const Words& words);
  CommandResult Set(const Words& words, std::string_view line);
  CommandResult Expect(const Words& words, std::string_view line);
  CommandResult ExpectField(const Words& words, std::string_view line);
  CommandResult ExpectActive(const Words& words, bool active);
  CommandResult ExpectText(const Words& words, std::string_view line);
  CommandResult ExpectFill(const Words& words);
  CommandResult ExpectLog(std::string_view text, bool present);
  CommandResult ExpectCount(const Words& words);
  CommandResult ExpectAnalytics(const Words& words, std::string_view line);
  CommandResult Pref(const Words& words, std::string_view line);
  CommandResult ExpectPref(const Words& words, std::string_view line);
  CommandResult Log(const Words& words);
  CommandResult Key(const Words& words);
  CommandResult Ads(const Words& words);
  CommandResult Net(const Words& words);
  CommandResult DeviceCommand(const Words& words);
  CommandResult App(const Words& words);
  CommandResult SetFill(const Words& words);
  CommandResult Screenshot(const Words& words, std::string_view line);

  void Print(std::string_view text) const;

  ConsoleHost host_;
  // Start-up lines count too: a store moved aside before the script began is still seen.
  std::size_t logMark_ = 0;
  // Analytics events sent before the script began do not count.
  std::size_t analyticsMark_;
};

}  // namespace ringroad
