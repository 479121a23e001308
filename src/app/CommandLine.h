#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ringroad {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::optional<std::filesystem::path> execFile;
  bool autoplay = false;  // the bot plays instead of a script
  // Free roam never ends by itself: the bot plays this many seconds of game time there and aims
  // for `knockOutGoal` knock-outs in them.
  std::optional<float> playFor;
  int knockOutGoal = 0;
  int levelRun = 1;  // levels the bot plays back to back in one process, from --level on
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> contentDir;
  bool checkContent = false;
  int opponents = 3;  // of the test course
  std::optional<std::uint32_t> seed;
  float frameSeconds = 1.0f / 60;
  // A level to play at once; the choices are stored as the menu would store them.
  std::optional<int> level;
  std::optional<int> mode;
  std::optional<int> vehicle;  // set by ResolveVehicle from vehicleText
  std::optional<std::string> vehicleText;
  // The network counts as missing, as the console's `net offline` says, until `net online`.
  bool offline = false;
  // The scene the game opens with, by name; empty for the game's own first scene.
  std::string firstScene;
  bool windowed = false;  // --windowed was given
  int windowWidth = 1280;
  int windowHeight = 720;
  bool vsync = true;
  std::optional<std::filesystem::path> screenshotDir;
  // Steering of the simulated ad networks, each in the console's words ("rewarded nofill").
  std::vector<std::string> adsCommands;
};

struct ParsedCommandLine {
  CommandLine options;
  std::string error;  // empty when the arguments made sense
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);
// Checks --vehicle against the garage, whose size only the content knows; empty when it fits.
std::string ResolveVehicle(CommandLine& options, int vehicleCount);
std::string UsageText();
std::string VersionText();

}  // namespace ringroad
