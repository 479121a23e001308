#include "platform/audio/ClipLibrary.h"

#include <algorithm>
#include <future>

#include "platform/audio/SynthEffects.h"
#include "platform/audio/SynthEngine.h"
#include "platform/audio/SynthMusic.h"

namespace ringroad {
namespace {

std::vector<std::shared_ptr<const AudioClip>> Synthesise() {
  // The music loops are most of the work; each comes from its own seed, so making them on
  // threads changes nothing but the wait.
  auto menu = std::async(std::launch::async, SynthMenuMusic);
  auto race = std::async(std::launch::async, SynthRaceMusic);
  std::vector<std::shared_ptr<const AudioClip>> clips{SynthClick(),
                                                      SynthBeep("beep_low", 523.25),
                                                      SynthBeep("beep_high", 1046.5),
                                                      SynthCoin(),
                                                      SynthThud(),
                                                      SynthCrash(),
                                                      SynthEngineLoop()};
  clips.push_back(menu.get());
  clips.push_back(race.get());
  return clips;
}

const std::vector<std::shared_ptr<const AudioClip>>& Clips() {
  static const std::vector<std::shared_ptr<const AudioClip>> clips = Synthesise();
  return clips;
}

}  // namespace

void ClipLibrary::Load() {
  Clips();
}

std::shared_ptr<const AudioClip> ClipLibrary::Get(std::string_view name) {
  const auto& clips = Clips();
  const auto it = std::find_if(clips.begin(), clips.end(),
                               [name](const auto& clip) { return clip->name() == name; });
  return it == clips.end() ? nullptr : *it;
}

std::vector<std::string> ClipLibrary::Names() {
  // Known without synthesising anything, so content checks stay quick.
  return {"click", "beep_low", "beep_high",  "coin",      "thud",
          "crash", "engine",   "music_menu", "music_race"};
}

}  // namespace ringroad
