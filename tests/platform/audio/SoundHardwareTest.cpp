/*
 * Checks the test for a machine that surely has no sound, using a made-up machine in a temporary
 * folder. Each row says which signs of sound exist; the test builds the matching files, points a
 * SoundHardware at them and compares surelyAbsent with the row. No real device or server is
 * touched.
 */
#include "platform/audio/SoundHardware.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace ringroad {
namespace {

struct MachineCase {
  const char* name;
  const char* chosenDriver;
  const char* pulseServer;
  const char* socket;  // made in the runtime folder; empty for none
  const char* cards;   // /proc/asound/cards; null when the file is missing
  bool devSnd;
  bool absent;
};

// GoogleTest finds this overload by argument type and prints the row's name in place of its raw
// bytes.
void PrintTo(const MachineCase& row, std::ostream* out) {
  *out << row.name;
}

class SoundHardwareTest : public ::testing::TestWithParam<MachineCase> {};

TEST_P(SoundHardwareTest, IsSurelyAbsentOnlyWithNoCardNoServerAndNoChoice) {
  const MachineCase& c = GetParam();
  const std::filesystem::path root =
      std::filesystem::path(::testing::TempDir()) / ("ringroad-sound-" + std::string(c.name));
  // Clears what an interrupted earlier run may have left, since a stray file would count as a sign
  // of sound.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "run");
  SoundHardware machine;
  machine.chosenDriver = c.chosenDriver;
  machine.pulseServer = c.pulseServer;
  machine.runtimeDir = root / "run";
  machine.alsaCards = root / "cards";
  machine.alsaDevices = root / "snd";
  if (*c.socket) {
    // A name such as pulse/native needs its folder made first, or the stream below would create
    // nothing. An ordinary file is enough to stand for the socket.
    std::filesystem::create_directories((root / "run" / c.socket).parent_path());
    std::ofstream(root / "run" / c.socket);
  }
  // Null leaves the file missing, which is a different case from a file that exists but lists no
  // cards.
  if (c.cards) std::ofstream(machine.alsaCards) << c.cards;
  if (c.devSnd) std::filesystem::create_directories(machine.alsaDevices);

  EXPECT_EQ(machine.surelyAbsent(), c.absent);
  std::filesystem::remove_all(root);
}

constexpr const char* kCard = " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n";

// Absence is expected in the first two rows alone. The others each give at least one reason to
// try: a card, device nodes, a server socket, a server address or a chosen driver.
INSTANTIATE_TEST_SUITE_P(
    Machines, SoundHardwareTest,
    ::testing::Values(MachineCase{"NoAlsaAtAll", "", "", "", nullptr, false, true},
                      MachineCase{"AlsaWithoutCards", "", "", "", "--- no soundcards ---\n", false,
                                  true},
                      MachineCase{"ACard", "", "", "", kCard, true, false},
                      MachineCase{"DeviceNodesOnly", "", "", "", nullptr, true, false},
                      MachineCase{"PulseSocket", "", "", "pulse/native", nullptr, false, false},
                      MachineCase{"PipeWireSocket", "", "", "pipewire-0", nullptr, false, false},
                      MachineCase{"RemotePulse", "", "tcp:box", "", nullptr, false, false},
                      MachineCase{"DriverChosen", "disk", "", "", nullptr, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ringroad
