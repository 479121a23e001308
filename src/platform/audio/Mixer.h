#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/MixFrame.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/core/EngineSystem.h"

namespace ringroad {

struct MixerOptions {
  int sampleRate = 48000;
  int bufferFrames = 512;  // about 11 ms at 48 kHz
};

// The sound device: SDL's audio thread mixes the voices the main thread publishes once a frame.
// With no sound device it runs on SDL's dummy driver and stays silent. Headless runs make none.
//   auto mixer = Mixer::Open();  engine.AddSystem(mixer.get());  ...  engine.RemoveSystem(...)
class Mixer final : public EngineSystem {
 public:
  // Empty when no audio driver at all can be started; the reason is logged.
  static std::unique_ptr<Mixer> Open(const MixerOptions& options = {});
  ~Mixer() override;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Hands the audio thread the voices of the scene, after the frame's updates.
  void Render() override;

  // Silences the device while the game is in the background; the voices resume where they were.
  void SetPaused(bool paused);

  // Running on the dummy driver because there is no sound device.
  bool silent() const { return silent_; }
  int sampleRate() const { return sampleRate_; }

 private:
  explicit Mixer(int sampleRate) : sampleRate_(sampleRate), voices_(sampleRate) {}
  static void Fill(void* mixer, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  int sampleRate_;
  bool silent_ = false;
  bool ownsSubsystem_ = false;  // the audio subsystem was started by SDL_InitSubSystem
  VoiceMixer voices_;           // audio thread only

  std::unique_ptr<MixFrame> building_ = std::make_unique<MixFrame>();  // main thread only
  // Under the device lock: published but not yet taken, being played, and replaced but possibly
  // still read during the callback that replaced it.
  std::unique_ptr<MixFrame> pending_;
  std::unique_ptr<MixFrame> current_;
  std::unique_ptr<MixFrame> retired_;
};

}  // namespace ringroad
