/*
 * Keeps the selected quality level, its label, the two arrows and the stored preference in step.
 * Start restores the saved choices, the arrow handlers move one level at a time and pass the
 * result to Apply, and SetSound does the same job for the sound.
 */
#include "services/Settings.h"

#include <algorithm>
#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"
#include "progress/ProgressKeys.h"
#include "services/ButtonClick.h"

namespace ringroad {
void Settings::Reflect(ClassBuilder<Settings>& reg) {
  reg.Field("next", &Settings::next);
  reg.Field("back", &Settings::back);
  reg.Field("soundon", &Settings::soundon);
  reg.Field("soundoff", &Settings::soundoff);
  reg.Field("qyality", &Settings::qyality);
  reg.Field("i", &Settings::i);
  reg.Method("right", &Settings::right);
  reg.Method("left", &Settings::left);
  reg.Method("SetSound", &Settings::SetSound);
  reg.Method("Back", &Settings::Back);
}

void Settings::Start() {
  i = PlayerPrefs::GetInt(kQualityLevel);
  const int sound = PlayerPrefs::GetInt(kSound);
  Log::Info(std::to_string(sound));
  SetActive(sound != 0 ? soundon : soundoff, true);
  // A stored level outside 0 to 2 leaves the quality, labels and arrows as the scene set them.
  if (i < 0 || i > 2) return;
  Apply(i);
  if (i >= 1) SetActive(back, true);
  if (i == 2) SetActive(next, false);
  for (int level = 0; level < 3; ++level) ShowLabel(level, level == i);
  Log::Info(std::to_string(i));
}

// From level 1 with three labels, label 1 is hidden, i becomes 2, label 2 is shown, level 2 is
// applied and the next arrow goes away. At the last label i stays put, but the level is applied
// again and the click still plays.
void Settings::right() {
  if (IsLabelled(i) && i < static_cast<int>(qyality.size()) - 1) {
    ShowLabel(i, false);
    ++i;
    ShowLabel(i, true);
  }
  Log::Info(std::to_string(i));
  if (i == 2) {
    Apply(2);
    SetActive(next, false);
  } else if (i == 1) {
    SetActive(back, true);
    Apply(1);
  } else if (i == 0) {
    Apply(0);
  }
  PlayButtonClick();
}

void Settings::left() {
  // Stepping down needs a level above 0 that has a label, so i cannot fall below 0 here.
  if (i > 0 && i <= static_cast<int>(qyality.size()) - 1) {
    ShowLabel(i, false);
    --i;
    ShowLabel(i, true);
  }
  if (i == 0) {
    SetActive(back, false);
    Apply(0);
  } else if (i == 1) {
    SetActive(next, true);
    Apply(1);
  } else if (i == 2) {
    Apply(2);
  }
  PlayButtonClick();
}

void Settings::SetSound(int sound) {
  PlayButtonClick();
  // The store, the markers and the volume agree only on 0 and 1, so the choice is one of them.
  PlayerPrefs::SetInt(kSound, std::clamp(sound, 0, 1));
  // Read back from the store, so the markers and the volume follow what was saved.
  const bool on = PlayerPrefs::GetInt(kSound) != 0;
  SetActive(soundon, on);
  SetActive(soundoff, !on);
  AudioListener::SetVolume(on ? 1.0f : 0.0f);
}

void Settings::Back() {
  gameObject().SetActive(false);
}

bool Settings::IsLabelled(int level) const {
  return level >= 0 && level < static_cast<int>(qyality.size());
}

void Settings::ShowLabel(int level, bool shown) {
  if (IsLabelled(level)) SetActive(qyality[static_cast<std::size_t>(level)], shown);
}

// Stores the level as well as setting it, so the next Start finds it.
void Settings::Apply(int level) {
  PlayerPrefs::SetInt(kQualityLevel, level);
  QualitySettings::SetQualityLevel(level);
}

}  // namespace ringroad
