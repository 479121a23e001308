#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

#include "app/ConsoleWords.h"
#include "platform/ads_sdk/AdNetworkSettings.h"

namespace ringroad {
namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end;
}

}  // namespace

// As many as the test course has room for.
constexpr int kMaxOpponents = 100;
constexpr int kLastLevel = 14;
constexpr int kLastMode = 2;
constexpr int kMaxVehicleIndex = 9999;

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  ParsedCommandLine parsed;
  CommandLine& options = parsed.options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        parsed.error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    // A folder option: its value, which may not be empty.
    auto folder = [&](std::optional<std::filesystem::path>& out) {
      std::string_view given;
      if (!value(given)) return false;
      if (given.empty()) {
        parsed.error = std::string(arg) + " needs a folder";
        return false;
      }
      out = std::filesystem::path(given);
      return true;
    };
    std::string_view text;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--exec") {
      if (!value(text)) return parsed;
      options.execFile = std::filesystem::path(text);
    } else if (arg == "--showcase") {
      options.firstScene = "Showcase";
    } else if (arg == "--course") {
      if (!value(text)) return parsed;
      if (text != "test") {
        parsed.error = "--course knows only \"test\", not " + std::string(text);
        return parsed;
      }
      options.firstScene = "TestCourse";
    } else if (arg == "--no-vsync") {
      options.vsync = false;
    } else if (arg == "--windowed") {
      if (!value(text)) return parsed;
      const std::size_t x = text.find('x');
      int width = 0, height = 0;
      if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), width) ||
          !ParseNumber(text.substr(x + 1), height) || width < 1 || height < 1 || width > 16384 ||
          height > 16384) {
        parsed.error = "--windowed needs WIDTHxHEIGHT, such as 1280x720, not " + std::string(text);
        return parsed;
      }
      options.windowWidth = width;
      options.windowHeight = height;
    } else if (arg == "--screenshot-dir") {
      if (!folder(options.screenshotDir)) return parsed;
    } else if (arg == "--content-dir") {
      if (!folder(options.contentDir)) return parsed;
    } else if (arg == "--check-content") {
      options.checkContent = true;
    } else if (arg == "--opponents") {
      if (!value(text)) return parsed;
      int count;
      if (!ParseNumber(text, count) || count < 0 || count > kMaxOpponents) {
        parsed.error = "--opponents needs a whole number from 0 to " +
                       std::to_string(kMaxOpponents) + ", not " + std::string(text);
        return parsed;
      }
      options.opponents = count;
    } else if (arg == "--level" || arg == "--mode" || arg == "--vehicle") {
      if (!value(text)) return parsed;
      // The vehicle's bound is the catalogue's, which only the content knows; main checks it.
      const int most = arg == "--level"  ? kLastLevel
                       : arg == "--mode" ? kLastMode
                                         : kMaxVehicleIndex;
      int number;
      if (!ParseNumber(text, number) || number < 0 || number > most) {
        parsed.error = std::string(arg) + " needs a whole number from 0 to " +
                       std::to_string(most) + ", not " + std::string(text);
        return parsed;
      }
      (arg == "--level"  ? options.level
       : arg == "--mode" ? options.mode
                         : options.vehicle) = number;
    } else if (arg == "--ads") {
      if (!value(text)) return parsed;
      AdNetworkSettings scratch;
      if (std::string error = ApplyAdCommand(scratch, console::SplitWords(text)); !error.empty()) {
        parsed.error = "--ads \"" + std::string(text) + "\": " + error;
        return parsed;
      }
      options.adsCommands.emplace_back(text);
    } else if (arg == "--data-dir") {
      if (!folder(options.dataDir)) return parsed;
    } else if (arg == "--seed") {
      if (!value(text)) return parsed;
      std::uint32_t seed;
      if (!ParseNumber(text, seed)) {
        parsed.error = "--seed needs a whole number from 0 to 4294967295, not " + std::string(text);
        return parsed;
      }
      options.seed = seed;
    } else if (arg == "--dt") {
      if (!value(text)) return parsed;
      float seconds;
      if (!ParseNumber(text, seconds) || !(seconds > 0 && seconds <= 1)) {
        parsed.error = "--dt needs seconds above 0 and at most 1, not " + std::string(text);
        return parsed;
      }
      options.frameSeconds = seconds;
    } else {
      parsed.error = "unknown option " + std::string(arg) + " (see --help)";
      return parsed;
    }
  }
  if ((options.mode || options.vehicle) && !options.level && options.mode != 1) {
    parsed.error = "--mode and --vehicle go with --level N (free roam, --mode 1, needs none)";
    return parsed;
  }
  if (options.headless && !options.execFile && !options.help && !options.version &&
      !options.checkContent) {
    parsed.error = "--headless needs --exec FILE";
  }
  return parsed;
}

std::string UsageText() {
  return R"(Usage: ringroad [options]

Ringroad is an arcade driving game: collect rings and coins, break barriers,
knock out opponents and reach the finish before the countdown ends.

Options:
  --headless          run with no window and silent audio (needs --exec)
  --exec FILE         run a scenario script of console commands (in the window too)
  --windowed WxH      open a window of W by H pixels (default 1280x720)
  --no-vsync          do not wait for the display; frames are capped instead
  --showcase          open the renderer and UI showcase
  --course test       drive the test course
  --level N           play level N (0 to 14) at once, keeping the choice for next time
  --mode M            with --level: 0 levels, 1 free roam, 2 straight from the mode panel
  --vehicle V         with --level: the garage's vehicle V (0 for the first)
  --screenshot-dir D  write screenshots to D
  --ads COMMAND       steer the simulated ads as the console's ads command does,
                      such as --ads "rewarded nofill" or --ads "length 2" (repeatable)
  --opponents N       opponents on the test course (default 3, at most 100)
  --data-dir DIR      keep progress in DIR instead of $XDG_DATA_HOME/ringroad
  --content-dir DIR   read scenes, prefabs and vehicles from DIR
  --check-content     check every content file and exit (0 good, 2 with the first fault)
  --seed N            seed the game's random numbers (a run replays exactly)
  --dt SECONDS        frame duration of headless runs (default 0.016667)
  --help              show this text
  --version           show the version

Exit status: 0 every expect held, 1 an expect failed, 2 bad arguments,
bad content, an unusable data folder or a script error.
)";
}

std::string VersionText() {
  return "ringroad 0.1.0";
}

}  // namespace ringroad
