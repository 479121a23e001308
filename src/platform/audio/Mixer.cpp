#include "platform/audio/Mixer.h"

#include <SDL.h>

#include <string>

#include "platform/audio/QuietAlsa.h"
#include "platform/audio/SoundHardware.h"
#include "platform/core/Log.h"

namespace ringroad {
namespace {

SDL_AudioDeviceID OpenDevice(SDL_AudioSpec& wanted) {
  // No allowed changes: SDL converts to the device, so the callback always sees this format.
  return SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(const MixerOptions& options) {
  static bool toldSilent = false;
  std::unique_ptr<Mixer> mixer(new Mixer(options.sampleRate));
  SDL_AudioSpec wanted{};
  wanted.freq = options.sampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = VoiceMixer::kChannels;
  wanted.samples = static_cast<Uint16>(options.bufferFrames);
  wanted.callback = &Mixer::Fill;
  wanted.userdata = mixer.get();

  // Audio starts on its own: a missing sound device must not stop the window from opening.
  if (!SoundHardware::OfThisMachine().surelyAbsent()) {
    QuietAlsa();
    mixer->ownsSubsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (mixer->ownsSubsystem_) mixer->device_ = OpenDevice(wanted);
  }
  if (mixer->device_ == 0) {
    SDL_AudioQuit();
    if (SDL_AudioInit("dummy") == 0) mixer->device_ = OpenDevice(wanted);
    mixer->silent_ = true;
  }
  if (mixer->device_ == 0) {
    Log::Error(std::string("audio: cannot start: ") + SDL_GetError());
    return nullptr;
  }
  if (mixer->silent_ && !toldSilent) {
    toldSilent = true;
    Log::Info("audio: no sound device, running silent");
  }
  SDL_PauseAudioDevice(mixer->device_, 0);
  return mixer;
}

Mixer::~Mixer() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (ownsSubsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    SDL_AudioQuit();
  }
}

void Mixer::Render() {
  CaptureMixFrame(*building_);
  SDL_LockAudioDevice(device_);
  std::swap(pending_, building_);
  std::unique_ptr<MixFrame> spent = std::move(retired_);
  SDL_UnlockAudioDevice(device_);
  // Frames go round, so their storage is reused and the audio thread never frees a clip.
  if (!building_) building_ = spent ? std::move(spent) : std::make_unique<MixFrame>();
}

void Mixer::Fill(void* mixer, std::uint8_t* stream, int bytes) {
  auto& self = *static_cast<Mixer*>(mixer);
  // SDL holds the device lock around this call. A frame still retired stays so until the main
  // thread collects it, since freeing it here would free clips on the audio thread.
  if (self.pending_ && !self.retired_) {
    self.retired_ = std::move(self.current_);
    self.current_ = std::move(self.pending_);
    self.voices_.Take(*self.current_);
  }
  const int frames = bytes / static_cast<int>(sizeof(float) * VoiceMixer::kChannels);
  self.voices_.Mix(reinterpret_cast<float*>(stream), frames);
}

void Mixer::SetPaused(bool paused) {
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace ringroad
