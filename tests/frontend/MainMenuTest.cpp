/*
 * Checks the main menu: what it sets up on start, how its coin texts follow the store, and where
 * each mode leads. Menu() builds the canvas with its panels switched off and runs one frame before
 * returning, so stored values that should affect the start have to be written before it is called.
 * After that the tests call the menu's handlers directly and read the panels and the stored keys.
 */
#include "frontend/MainMenu.h"

#include "frontend/FrontendFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/QualitySettings.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

class MainMenuTest : public FrontendFixture {
 protected:
  MainMenu& Menu() {
    engine.BeginConstruction();
    auto* menu = Object("Canvas")->AddComponent<MainMenu>();
    // Pairs the address of each panel field with an object name, so one loop fills all five.
    for (auto [field, name] : {std::pair{&menu->privacypolicy, "Privacy"},
                               {&menu->mainPanel, "Main"},
                               {&menu->Levelselection, "Levels"},
                               {&menu->Loading, "Loading"},
                               {&menu->modePanel, "Mode"}}) {
      *field = Object(name, false);
    }
    menu->coinsText = TextObject("Coins");
    menu->coinsText1 = TextObject("Coins 1");
    menu->coinstext1 = TextObject("Coins 2");
    engine.EndConstruction();
    engine.Frame(kFrame);
    return *menu;
  }
};

TEST_F(MainMenuTest, AFirstRunTurnsTheSoundOnAsksAboutPrivacyAndShowsNoCoins) {
  MainMenu& menu = Menu();
  EXPECT_EQ(PlayerPrefs::GetInt(kSound), 1);
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_TRUE(menu.privacypolicy->activeSelf());
  for (const Ref<Text>& text : {menu.coinsText, menu.coinsText1, menu.coinstext1}) {
    EXPECT_EQ(text->text, "0");
  }
  // Written straight to the store without telling the menu, so the text can be right only if the
  // menu reads the coins again on the next frame.
  PlayerPrefs::SetInt(kCoins, 75);  // paid by another panel
  engine.Frame(kFrame);
  EXPECT_EQ(menu.coinstext1->text, "75");
  menu.privacypolicyaccept();
  EXPECT_FALSE(menu.privacypolicy->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(kPrivacyPolicey), 1);
}

TEST_F(MainMenuTest, AStoredSilenceWinsOverTheStartsFullVolume) {
  // Stored before the menu exists; a start that treated 0 like a missing key would turn the sound
  // back on.
  PlayerPrefs::SetInt(kSound, 0);
  Menu();
  EXPECT_EQ(AudioListener::volume(), 0);
}

TEST_F(MainMenuTest, QualityFollowsTheDevicesMemoryAboveTwoGigabytes) {
  // The limit is exclusive: exactly 2048 MB still gets the low quality and 2049 the higher one.
  for (const auto& [megabytes, quality] : {std::pair{2048, 0}, {2049, 1}}) {
    Device::OverrideMemory(megabytes);
    // Starts from 2, which neither case expects, so the check proves that the start overwrote the
    // stored level.
    PlayerPrefs::SetInt(kQualityLevel, 2);
    Menu();
    EXPECT_EQ(PlayerPrefs::GetInt(kQualityLevel), quality) << megabytes << " MB";
    EXPECT_EQ(QualitySettings::GetQualityLevel(), quality) << megabytes << " MB";
  }
}

struct ModeCase {
  int mode;
  bool coinsMode;
  bool levelSelection;  // false: the level scene loads at once behind the loading panel
};

TEST_F(MainMenuTest, SelectModeStoresTheModeAndGoesWhereItLeads) {
  // Modes 1 and 2 go straight to loading, while 3 and 0 open the level selection. Only mode 2
  // turns the coins mode on.
  for (const ModeCase& row : {ModeCase{1, false, false}, ModeCase{2, true, false},
                              ModeCase{3, false, true}, ModeCase{0, false, true}}) {
    // Cleared for each row, since mode 2 would otherwise leave its 1 behind for the modes after
    // it.
    PlayerPrefs::SetInt(kCoinsMode, 0);
    MainMenu& menu = Menu();
    menu.SelectMode(row.mode);
    EXPECT_EQ(PlayerPrefs::GetInt(kMode), row.mode);
    EXPECT_EQ(PlayerPrefs::GetInt(kCoinsMode), row.coinsMode ? 1 : 0) << row.mode;
    EXPECT_EQ(menu.Levelselection->activeSelf(), row.levelSelection) << row.mode;
    EXPECT_EQ(menu.Loading->activeSelf(), !row.levelSelection) << row.mode;
  }
}

}  // namespace
}  // namespace ringroad
