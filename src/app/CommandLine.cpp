/*
 * Turns the program's arguments into a CommandLine, or into one error message for the user.
 * ParseCommandLine reads the arguments in order and checks each value by itself, then
 * Contradiction and the checks after it judge the options together, so their order on the line
 * does not matter there. The first error found ends the work, and the options filled so far come
 * back with it. ResolveVehicle must run later, once the number of vehicles is known.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

#include "app/ConsoleWords.h"
#include "platform/ads_sdk/AdNetworkSettings.h"

namespace ringroad {
namespace {

// Succeeds only if the whole text is one number. For an int, "12" passes, while "12x" and "3.5"
// stop early and fail; an empty text, a leading space or plus sign, and a value too large for the
// type fail as well. On failure the caller must not use `out`, which may never have been set.
template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end;
}

}  // namespace

// As many as the test course has room for.
constexpr int kMaxOpponents = 100;
// The highest accepted values, not counts: levels run from 0 to 14 and modes from 0 to 2.
// UsageText repeats these limits as plain text.
constexpr int kLastLevel = 14;
constexpr int kLastMode = 2;
constexpr int kFreeRoamMode = 1;
// An hour of game time: any proof of free roam fits, a typing slip does not run for days.
constexpr float kLongestPlay = 3600;
constexpr int kMostKnockOuts = 1000;
constexpr int kMostLevelsInARun = 1000;

// Options that ask for opposite things; the first error names both.
std::string Contradiction(const CommandLine& options) {
  auto both = [](const std::string& a, const std::string& b, const char* why) {
    return a + " and " + b + " contradict each other: " + why;
  };
  // The checks run from top to bottom and the first match is reported, so a line with several
  // conflicts names just one of them.
  if (options.headless && options.windowed) {
    return both("--headless", "--windowed", "a headless run opens no window");
  }
  // vsync starts out true, so false here means that --no-vsync was given.
  if (options.headless && !options.vsync) {
    return both("--headless", "--no-vsync", "a headless run has no display to wait for");
  }
  // `level` is tested for being present, not for its value, so --level 0 conflicts too. An absent
  // mode never equals kFreeRoamMode.
  if (options.mode == kFreeRoamMode && options.level) {
    return both("--mode 1", "--level " + std::to_string(*options.level),
                "free roam has no levels; give --mode 1 alone");
  }
  // firstScene is filled only by --showcase and --course, so a name other than "Showcase" means
  // the test course.
  if (!options.firstScene.empty() && (options.level || options.mode)) {
    return both(options.firstScene == "Showcase" ? "--showcase" : "--course test",
                options.level ? "--level" : "--mode", "the game opens one of them");
  }
  if (options.autoplay && options.execFile) {
    return both("--autoplay", "--exec", "the bot plays instead of a script");
  }
  if (options.autoplay && options.checkContent) {
    return both("--autoplay", "--check-content", "checking the content plays nothing");
  }
  if (options.autoplay && !options.firstScene.empty()) {
    return both("--autoplay", options.firstScene == "Showcase" ? "--showcase" : "--course test",
                "the bot plays the game's levels");
  }
  // One level is the default and cannot be told from --levels 1, so only a longer run is reported.
  if (options.levelRun > 1 && options.mode == kFreeRoamMode) {
    return both("--levels", "--mode 1", "free roam has no levels");
  }
  // A missing mode counts as playing levels, so --autoplay --play-for 60 without --mode 1 ends up
  // here.
  if (options.autoplay && options.playFor && options.mode != kFreeRoamMode) {
    return both("--play-for", options.level ? "--level" : "--autoplay",
                "a level ends by itself; --play-for goes with --mode 1");
  }
  if (options.checkContent && options.execFile) {
    return both("--check-content", "--exec", "checking the content runs no script");
  }
  return {};
}

// Arguments are read from index 1, as argv[0] is the program's name. A repeated option overwrites
// its earlier value, except --ads, which collects its commands in order.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  ParsedCommandLine parsed;
  CommandLine& options = parsed.options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the following argument and moves `i` past it, so the loop does not read the value as
    // an option. It accepts whatever comes next, even a text starting with dashes; on false the
    // error is already set and the caller just returns.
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
    // This pair has to be caught while reading: both options write firstScene, so the later one
    // would overwrite the earlier and Contradiction could no longer see that both were given.
    if ((arg == "--showcase" && options.firstScene == "TestCourse") ||
        (arg == "--course" && options.firstScene == "Showcase")) {
      parsed.error =
          "--showcase and --course test contradict each other: the game opens one of them";
      return parsed;
    }
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--exec") {
      if (!value(text)) return parsed;
      options.execFile = std::filesystem::path(text);
    } else if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--play-for") {
      if (!value(text)) return parsed;
      float seconds;
      // The range is written as a negated "inside" test because "nan" parses as a float and
      // compares false with everything; testing for "below or above" would let it through.
      if (!ParseNumber(text, seconds) || !(seconds >= 1 && seconds <= kLongestPlay)) {
        parsed.error = "--play-for needs seconds of game time from 1 to " +
                       std::to_string(int(kLongestPlay)) + ", not " + std::string(text);
        return parsed;
      }
      options.playFor = seconds;
    } else if (arg == "--knock-outs" || arg == "--levels") {
      if (!value(text)) return parsed;
      const bool knockOuts = arg == "--knock-outs";
      // Zero knock-outs simply sets no goal, but a run needs at least one level.
      const int least = knockOuts ? 0 : 1;
      const int most = knockOuts ? kMostKnockOuts : kMostLevelsInARun;
      int number;
      if (!ParseNumber(text, number) || number < least || number > most) {
        parsed.error = std::string(arg) + " needs a whole number from " + std::to_string(least) +
                       " to " + std::to_string(most) + ", not " + std::string(text);
        return parsed;
      }
      (knockOuts ? options.knockOutGoal : options.levelRun) = number;
    } else if (arg == "--showcase") {
      options.firstScene = "Showcase";
    } else if (arg == "--course") {
      if (!value(text)) return parsed;
      if (text != "test") {
        parsed.error = "--course knows only \"test\", not " + std::string(text);
        return parsed;
      }
      options.firstScene = "TestCourse";
    } else if (arg == "--offline") {
      options.offline = true;
    } else if (arg == "--no-vsync") {
      options.vsync = false;
    } else if (arg == "--windowed") {
      if (!value(text)) return parsed;
      // Splits at the first x: "1280x720" gives "1280" and "720". A second x, as in "1280x720x2",
      // stays in the height and makes ParseNumber fail. Both sides must lie between 1 and 16384.
      const std::size_t x = text.find('x');
      int width = 0, height = 0;
      if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), width) ||
          !ParseNumber(text.substr(x + 1), height) || width < 1 || height < 1 || width > 16384 ||
          height > 16384) {
        parsed.error = "--windowed needs WIDTHxHEIGHT, such as 1280x720, not " + std::string(text);
        return parsed;
      }
      options.windowed = true;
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
    } else if (arg == "--vehicle") {
      // Its bound is the garage's, which only the content knows: ResolveVehicle checks it.
      if (!value(text)) return parsed;
      options.vehicleText = std::string(text);
    } else if (arg == "--level" || arg == "--mode") {
      if (!value(text)) return parsed;
      // The two options differ only in their upper bound and target. Storing 0 still marks the
      // option as given, because the fields are optionals.
      const int most = arg == "--level" ? kLastLevel : kLastMode;
      int number;
      if (!ParseNumber(text, number) || number < 0 || number > most) {
        parsed.error = std::string(arg) + " needs a whole number from 0 to " +
                       std::to_string(most) + ", not " + std::string(text);
        return parsed;
      }
      (arg == "--level" ? options.level : options.mode) = number;
    } else if (arg == "--ads") {
      if (!value(text)) return parsed;
      // The command is tried on throwaway settings, so a typing mistake is reported at startup.
      // Each command is tried on fresh settings, without the effect of earlier ones; only its text
      // is kept for later use.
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
      // Parsing into an unsigned 32-bit number enforces the range by itself: "-1" and "4294967296"
      // both fail.
      if (!ParseNumber(text, seed)) {
        parsed.error = "--seed needs a whole number from 0 to 4294967295, not " + std::string(text);
        return parsed;
      }
      options.seed = seed;
    } else if (arg == "--dt") {
      if (!value(text)) return parsed;
      float seconds;
      // Zero is refused as a frame must advance time, and the negated test turns away "nan" as it
      // does for --play-for.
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
  // Direct conflicts are judged before missing companions, so the checks below can rely on them:
  // for instance, --play-for with --autoplay can only mean free roam from here on.
  if (std::string contradiction = Contradiction(options); !contradiction.empty()) {
    parsed.error = std::move(contradiction);
    return parsed;
  }
  // --mode 2 alone fails here, while --mode 1 --vehicle 3 passes, because free roam takes a
  // vehicle without a level.
  if ((options.mode || options.vehicleText) && !options.level && options.mode != kFreeRoamMode) {
    parsed.error = "--mode and --vehicle go with --level N (free roam, --mode 1, needs none)";
    return parsed;
  }
  // Values equal to the defaults go unnoticed, so --knock-outs 0 or --levels 1 is accepted without
  // --autoplay.
  if (!options.autoplay && (options.playFor || options.knockOutGoal > 0 || options.levelRun > 1)) {
    parsed.error = "--play-for, --knock-outs and --levels go with --autoplay";
    return parsed;
  }
  // Without a time limit the bot would roam forever, as no finish ends the mode.
  if (options.autoplay && options.mode == kFreeRoamMode && !options.playFor) {
    parsed.error = "--autoplay --mode 1 needs --play-for SECONDS: free roam has no end to play to";
    return parsed;
  }
  // Autoplay is certain here, since a goal above 0 without it was refused above; only the time
  // limit may still be absent.
  if (options.knockOutGoal > 0 && !options.playFor) {
    parsed.error = "--knock-outs goes with --play-for: a level's own goal counts its knock-outs";
    return parsed;
  }
  // --help and --version lift this demand, so asking for the text works beside an incomplete set
  // of options.
  if (options.autoplay && !options.headless && !options.help && !options.version) {
    parsed.error = "--autoplay needs --headless: the bot plays with no window";
    return parsed;
  }
  // A run without a window needs something to do: a script, the bot, or one of the options that
  // print or check. Setting the error is enough, as the return below hands it over either way.
  if (options.headless && !options.execFile && !options.autoplay && !options.help &&
      !options.version && !options.checkContent) {
    parsed.error = "--headless needs --exec FILE or --autoplay";
  }
  return parsed;
}

// Call this after a successful parse, with the garage's size. With 3 vehicles it accepts 0 to 2
// and answers "3" with an error giving that range. An absent --vehicle is no error, and `vehicle`
// is set only when the number fits.
std::string ResolveVehicle(CommandLine& options, int vehicleCount) {
  if (!options.vehicleText) return {};
  int number;
  if (!ParseNumber(std::string_view(*options.vehicleText), number) || number < 0 ||
      number >= vehicleCount) {
    return "--vehicle needs a whole number from 0 to " + std::to_string(vehicleCount - 1) +
           ", not " + *options.vehicleText;
  }
  options.vehicle = number;
  return {};
}

// The limits and defaults in this text are written by hand, such as 3600 seconds, 1000 levels, 100
// opponents and 1280x720. Change them together with the constants above and the defaults in
// CommandLine. The raw string keeps its line breaks and column spacing exactly as typed.
std::string UsageText() {
  return R"(Usage: ringroad [options]

Ringroad is an arcade driving game: collect rings and coins, break barriers,
knock out opponents and reach the finish before the countdown ends.

Options:
  --headless          run with no window and silent audio (needs --exec or --autoplay); a
                      script's run SECONDS then counts game time, not the clock
  --exec FILE         run a scenario script of console commands (in the window too)
  --autoplay          with --headless: the bot plays the --level given, or walks the
                      menu from the loader to the furthest level unlocked, and prints
                      one summary line (exit status 0 on a win, 1 on a loss)
  --play-for SECONDS  with --autoplay --mode 1: the bot roams for SECONDS of game time
                      (1 to 3600); exit status 0 if it was not wrecked and no error
                      line was logged
  --knock-outs N      with --play-for: the roam's goal also needs N knock-outs
  --levels N          with --autoplay: play N levels back to back (1 to 1000), from
                      the first one played through 14 and round again from 0, and
                      fail if memory grows more than 10% after the twentieth
  --windowed WxH      open a window of W by H pixels (default 1280x720)
  --no-vsync          do not wait for the display; frames are capped instead
  --showcase          open the renderer and UI showcase
  --course test       drive the test course
  --level N           play level N (0 to 14) at once, keeping the choice for next time
  --mode M            with --level: 0 levels, 2 straight from the mode panel;
                      --mode 1 alone: free roam, which has no levels
  --vehicle V         with --level or --mode 1: the garage's vehicle V (0 for the first)
  --offline           play as if the machine had no network (the console's net
                      online brings it back)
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

Exit status:
  0   the game ended normally, or every expect of the script held
  1   an expect of the script failed
  2   bad arguments, bad content, an unusable data folder or a script error
  70  the game stopped on a fault in its own code
  74  the game ended with progress it could not save (a full or failing disk)
)";
}

std::string VersionText() {
  return "ringroad 0.1.0";
}

}  // namespace ringroad
