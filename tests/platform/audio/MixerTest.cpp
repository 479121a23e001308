/*
 * Runs the real Mixer against SDL with the driver picked through environment variables. In the
 * first test SDL's disk driver writes the mixed output to a temporary file, which is read back as
 * floats while the engine steps frames, so the recording shows when the sound began. In the second
 * an unknown driver name forces the silent path. The mixer is registered with the engine as a
 * system and must be removed before it is destroyed.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

std::vector<float> ReadSamples(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The file may be read while it is still being written, so the division drops an incomplete
  // float at the end.
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), samples.size() * sizeof(float),
              reinterpret_cast<char*>(samples.data()));
  return samples;
}

// Counts single samples, not stereo frames, and uses the magnitude so that negative half-waves
// count too.
int Loud(const std::vector<float>& samples) {
  return static_cast<int>(
      std::count_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) > 0.05f; }));
}

TEST(MixerTest, TheDiskDriverRecordsWhatAPlayingSourceSounds) {
  const TempDir temp;
  const std::string path = (temp.path() / "mixer.raw").string();
  // Both variables must be set before Mixer::Open, which is where the device is chosen.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  Engine engine;
  auto* source = GameObject::Create("Engine")->AddComponent<AudioSource>();
  auto mixer = Mixer::Open();
  ASSERT_NE(mixer, nullptr);
  EXPECT_FALSE(mixer->silent());
  engine.AddSystem(mixer.get());

  // Silence first, so the recording shows the mixer follows the scene rather than a fixed tone.
  for (int frame = 0; frame < 5; ++frame) {
    // The sleep lets real time pass along with engine time, since the device takes its samples on
    // its own clock.
    engine.Frame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  source->clip = ClipLibrary::Get("engine");
  source->loop = true;
  source->Play();
  // The disk driver writes in real time; wait, within a generous bound, until sound arrives.
  for (int frame = 0; frame < 300 && Loud(ReadSamples(path)) < 4800; ++frame) {
    engine.Frame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  // The engine was given a raw pointer, so the mixer is taken out before reset destroys it. The
  // recording is read for the last time after that, when nothing writes to it any more.
  engine.RemoveSystem(mixer.get());
  mixer.reset();

  const std::vector<float> samples = ReadSamples(path);
  ASSERT_GT(samples.size(), 4800u);
  EXPECT_EQ(samples[0], 0) << "nothing played before the source started";
  EXPECT_GE(Loud(samples), 4800) << "a tenth of a second of the engine, both channels";
  EXPECT_LE(*std::max_element(samples.begin(), samples.end()), 1.0f);
}

TEST(MixerTest, WithoutASoundDeviceItRunsSilentAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log::Clear();
  Engine engine;
  // The second round opens a new mixer, so the single log line expected below shows that the
  // notice is not repeated for each one.
  for (int run = 0; run < 2; ++run) {
    auto mixer = Mixer::Open();
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(mixer->silent());
    EXPECT_EQ(mixer->sampleRate(), 48000);
    engine.AddSystem(mixer.get());
    engine.Frame(1.0f / 60);
    engine.RemoveSystem(mixer.get());
  }
  const auto& lines = Log::Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const LogLine& line) {
                            return line.text == "audio: no sound device, running silent";
                          }),
            1);
}

}  // namespace
}  // namespace ringroad
