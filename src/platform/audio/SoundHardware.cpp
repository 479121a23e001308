/*
 * Collects hints about sound output from the environment and the file system, and from them
 * decides whether sound is out of the question. OfThisMachine only copies variables; the paths are
 * looked at later, when surelyAbsent runs.
 */
#include "platform/audio/SoundHardware.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace ringroad {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool Exists(const std::filesystem::path& path) {
  // With an error_code, exists() returns false on failure instead of throwing, so a path that
  // cannot be examined counts as missing.
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

// The kernel lists one card a line, or says "--- no soundcards ---".
bool AlsaHasCards(const std::filesystem::path& cards) {
  std::ifstream in(cards);
  if (!in) return false;
  std::string firstLine;
  std::getline(in, firstLine);
  return !firstLine.empty() && firstLine.find("no soundcards") == std::string::npos;
}

}  // namespace

SoundHardware SoundHardware::OfThisMachine() {
  SoundHardware machine;
  machine.chosenDriver = Environment("SDL_AUDIODRIVER");
  machine.pulseServer = Environment("PULSE_SERVER");
  machine.runtimeDir = Environment("XDG_RUNTIME_DIR");
  return machine;
}

bool SoundHardware::surelyAbsent() const {
  // Unset and empty variables look alike here, as Environment returns "" for both.
  if (!chosenDriver.empty() || !pulseServer.empty()) return false;
  if (!runtimeDir.empty() &&
      (Exists(runtimeDir / "pulse" / "native") || Exists(runtimeDir / "pipewire-0"))) {
    return false;
  }
  return !AlsaHasCards(alsaCards) && !Exists(alsaDevices);
}

}  // namespace ringroad
