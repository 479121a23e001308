/*
 * Drives the settings panel as its buttons would and checks that the display, the stored
 * preference and the engine's own setting agree. Rows store a preference first, because the panel
 * takes it up when Open activates it. The engine's quality or volume is also preset to a known
 * value, which shows whether the panel changed it. Click sounds are counted as a difference around
 * the calls under test.
 */
#include "services/Settings.h"

#include <optional>

#include "platform/audio/AudioListener.h"
#include "platform/render/QualitySettings.h"
#include "progress/ProgressKeys.h"
#include "services/ServicesFixture.h"
#include "services/SoundManager.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

class SettingsFixture : public ServicesFixture {
 protected:
  // Loads the panel and activates it, then runs a frame so that its display is set up. The sound
  // manager is loaded with it because Clicks() reads the manager's effects source. Stored
  // preferences must be written before this call.
  Settings& Open() {
    Load({"sound-manager", "settings-panel"});
    auto* panel = GameObject::Find("SettingsPanel");
    EXPECT_EQ(panel, nullptr) << "the panel waits for the menu to open it";
    Settings* settings = nullptr;
    // Find does not return the inactive panel, as the check above expects, so the engine's whole
    // object list is searched.
    for (const auto& object : Engine::Instance().objects()) {
      if (object->name() == "SettingsPanel") settings = object->GetComponent<Settings>();
    }
    settings->gameObject().SetActive(true);
    engine->Frame(kFrame);
    return *settings;
  }

  // One-shots currently held by the effects source. Callers compare two readings with no frame in
  // between, so no sound can run out meanwhile.
  static int Clicks() {
    return static_cast<int>(SoundManager::instance->soundsAudioSource->oneShots().size());
  }

  // Which of next, back and the three labels show: "NB012" with '-' for a hidden one.
  static std::string Shown(const Settings& settings) {
    std::string shown;
    shown += settings.next->activeSelf() ? 'N' : '-';
    shown += settings.back->activeSelf() ? 'B' : '-';
    for (int level = 0; level < 3; ++level) {
      shown += settings.qyality[level]->activeSelf() ? char('0' + level) : '-';
    }
    return shown;
  }
};

struct QualityCase {
  const char* name;
  // Empty leaves the key unwritten, as on a first run.
  std::optional<int> stored;  // "QualityLevel" before the panel opens
  std::string steps;          // 'r' right, 'l' left
  int level;                  // `i` afterwards
  std::string shown;          // as Shown() tells it
  int storedAfter;
  int applied;  // the engine's quality level
};

void PrintTo(const QualityCase& row, std::ostream* out) {
  *out << row.name;
}

class SettingsQuality : public SettingsFixture,
                        public ::testing::WithParamInterface<QualityCase> {};

TEST_P(SettingsQuality, StepsStoresAndApplies) {
  const QualityCase& row = GetParam();
  if (row.stored) PlayerPrefs::SetInt(kQualityLevel, *row.stored);
  // With level 1 preset, a final 0 or 2 proves that the panel applied its level, and a 1 in the
  // out-of-range rows shows that it left the engine alone.
  QualitySettings::SetQualityLevel(1);
  Settings& settings = Open();
  const int clicksBefore = Clicks();
  for (char step : row.steps) step == 'r' ? settings.right() : settings.left();
  EXPECT_EQ(settings.i, row.level);
  EXPECT_EQ(Shown(settings), row.shown);
  EXPECT_EQ(PlayerPrefs::GetInt(kQualityLevel), row.storedAfter);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), row.applied);
  // A step that cannot move the level still clicks, so clicks equal steps.
  EXPECT_EQ(Clicks() - clicksBefore, static_cast<int>(row.steps.size()));
}

// LeftAtLow goes up first: "rll" takes the level 0, 1, 0, 0. The step up shows the back button, so
// the row proves that going down hides it again, which the scene's own "N-0--" could not. For 5
// and -1 the level, the store and the engine all stay as they were through both steps.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsQuality,
    ::testing::Values(QualityCase{"FirstOpenShowsLow", std::nullopt, "", 0, "N-0--", 0, 0},
                      QualityCase{"OpensAtMedium", 1, "", 1, "NB-1-", 1, 1},
                      QualityCase{"OpensAtHigh", 2, "", 2, "-B--2", 2, 2},
                      QualityCase{"UpOneStep", 0, "r", 1, "NB-1-", 1, 1},
                      QualityCase{"UpToHigh", 0, "rr", 2, "-B--2", 2, 2},
                      QualityCase{"RightAtHighStaysAndHidesNext", 2, "r", 2, "-B--2", 2, 2},
                      QualityCase{"DownFromHigh", 2, "l", 1, "NB-1-", 1, 1},
                      QualityCase{"LeftAtLowStaysAndHidesBack", 0, "rll", 0, "N-0--", 0, 0},
                      // The scene's own display stays; only the clicks are heard.
                      QualityCase{"StoredFiveChangesNothing", 5, "rl", 5, "N-0--", 5, 1},
                      QualityCase{"StoredNegativeChangesNothing", -1, "rl", -1, "N-0--", -1, 1}),
    CaseName());

struct SoundCase {
  const char* name;
  std::optional<int> stored;  // "Sound" before the panel opens
  // With both markers showing this would read "onoff", which no row accepts.
  std::string shownAtOpen;    // "on", "off" or "" for the markers that show
  std::optional<int> set;     // then SetSound(set)
  std::string shownAfter;
  // GetInt gives 0 for a missing key too, so a 0 here does not prove that a value was written.
  int storedAfter;
  float volume;
};

void PrintTo(const SoundCase& row, std::ostream* out) {
  *out << row.name;
}

class SettingsSound : public SettingsFixture, public ::testing::WithParamInterface<SoundCase> {};

// Reads the two markers separately, so a state where both or neither show is visible to the test.
std::string Markers(const Settings& settings) {
  std::string shown;
  if (settings.soundon->activeSelf()) shown += "on";
  if (settings.soundoff->activeSelf()) shown += "off";
  return shown;
}

TEST_P(SettingsSound, MarkersStoreAndVolumeAgree) {
  const SoundCase& row = GetParam();
  if (row.stored) PlayerPrefs::SetInt(kSound, *row.stored);
  // Half volume is neither of the values SetSound applies, so 0.5 afterwards means that opening
  // the panel left the volume alone.
  AudioListener::SetVolume(0.5f);
  Settings& settings = Open();
  EXPECT_EQ(Markers(settings), row.shownAtOpen);
  if (row.set) {
    const int clicksBefore = Clicks();
    settings.SetSound(*row.set);
    EXPECT_EQ(Clicks() - clicksBefore, 1);
  }
  EXPECT_EQ(Markers(settings), row.shownAfter);
  EXPECT_EQ(PlayerPrefs::GetInt(kSound), row.storedAfter);
  EXPECT_FLOAT_EQ(AudioListener::volume(), row.volume);
}

// SetSound brings its argument to 0 or 1 before storing it: 7 is stored as 1 with volume 1.0, and
// -3 as 0 with volume 0.0.
INSTANTIATE_TEST_SUITE_P(Settings, SettingsSound,
                         ::testing::Values(
                             // The menu's volume holds until the player chooses.
                             SoundCase{"NoneStoredShowsOff", std::nullopt, "off", std::nullopt,
                                       "off", 0, 0.5f},
                             SoundCase{"StoredOnShowsOn", 1, "on", std::nullopt, "on", 1, 0.5f},
                             SoundCase{"TurnedOff", 1, "on", 0, "off", 0, 0.0f},
                             SoundCase{"TurnedOn", 0, "off", 1, "on", 1, 1.0f},
                             SoundCase{"AboveOneCountsAsOn", 0, "off", 7, "on", 1, 1.0f},
                             SoundCase{"BelowZeroCountsAsOff", 1, "on", -3, "off", 0, 0.0f}),
                         CaseName());

TEST_F(SettingsFixture, ReopeningKeepsTheChoiceAndBackCloses) {
  Settings& settings = Open();
  settings.right();
  settings.Back();
  EXPECT_FALSE(settings.gameObject().activeSelf());
  // The stored level now differs from the panel's own, so reading it again on reopening would show
  // level 0 instead of 1.
  PlayerPrefs::SetInt(kQualityLevel, 0);  // as the menu writes on each enable
  settings.gameObject().SetActive(true);
  engine->Frame(kFrame);
  EXPECT_EQ(settings.i, 1);
  EXPECT_EQ(Shown(settings), "NB-1-");
}

}  // namespace
}  // namespace ringroad
