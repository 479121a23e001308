#pragma once

#include <filesystem>
#include <string>

namespace ringroad {

// What the machine shows of its sound, read without starting any audio library: probing the
// drivers of a machine with no sound card costs SDL about a tenth of a second.
struct SoundHardware {
  std::string chosenDriver;          // SDL_AUDIODRIVER, when the player picked one
  std::string pulseServer;           // PULSE_SERVER
  std::filesystem::path runtimeDir;  // XDG_RUNTIME_DIR, where sound servers keep their sockets
  std::filesystem::path alsaCards = "/proc/asound/cards";
  std::filesystem::path alsaDevices = "/dev/snd";

  static SoundHardware OfThisMachine();

  // True only when no driver can possibly find a device: no card, no sound server, no choice.
  bool surelyAbsent() const;
};

}  // namespace ringroad
