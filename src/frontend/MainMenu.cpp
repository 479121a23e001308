/*
 * Drives the menu scene by switching panels on and off and passing the player's choices on through
 * the stored preferences. Play shows the loading panel for a moment and then the garage;
 * SelectMode stores the mode and goes either to the level panel or straight into the level scene.
 * On the way in, the class sets the graphics quality, sound, time scale and banners. The balance
 * is read again each frame, so the coins member is only a copy for display.
 */
#include "frontend/MainMenu.h"

#include "ads/AppOpenAdManager.h"
#include "ads/WithMediator.h"
#include "frontend/SceneLoading.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"
#include "platform/time/Time.h"
#include "progress/ProgressKeys.h"
#include "services/ButtonClick.h"
#include "services/Links.h"

namespace ringroad {
namespace {

// The comparison is strict, so a device reporting exactly 2048 gets the lower quality.
constexpr int kRoomyMemoryMegabytes = 2048;  // above it the device gets the better quality
constexpr float kLoadingSeconds = 3;
constexpr float kSecondRectHide = 2;

// Leaving for a page outside the game must not bring an app-open ad on the way back.
void OpenOutside(const std::string& url) {
  // Raised before the address is opened, because the game may go to the background straight away.
  AppOpenAdManager::isInterstialAdPresent = true;
  Application::OpenURL(url);
}

}  // namespace

void MainMenu::Reflect(ClassBuilder<MainMenu>& reg) {
  using M = MainMenu;
  reg.Field("privacypolicy", &M::privacypolicy);
  reg.Field("mainPanel", &M::mainPanel);
  reg.Field("vehicleSelectionPanel", &M::vehicleSelectionPanel);
  reg.Field("Levelselection", &M::Levelselection);
  reg.Field("Loading", &M::Loading);
  reg.Field("modePanel", &M::modePanel);
  reg.Field("storePanel", &M::storePanel);
  reg.Field("settingsPanel", &M::settingsPanel);
  reg.Field("achievementsPanel", &M::achievementsPanel);
  reg.Field("removeadsbtn", &M::removeadsbtn);
  reg.Field("promopanel", &M::promopanel);
  reg.Field("coinsText", &M::coinsText);
  reg.Field("coinsText1", &M::coinsText1);
  reg.Field("coinstext1", &M::coinstext1);
  reg.Field("coins", &M::coins);
  reg.Method("Play", &M::Play);
  reg.Method("Loadingwait", &M::Loadingwait);
  reg.Method("OpenBikesPanel", &M::OpenBikesPanel);
  reg.Method("BackFromMenu", &M::BackFromMenu);
  reg.Method("BackFromMode", &M::BackFromMode);
  reg.Method("SelectMode", &M::SelectMode);
  reg.Method("OpenStore", &M::OpenStore);
  reg.Method("OpenSettings", &M::OpenSettings);
  reg.Method("CloseSettings", &M::CloseSettings);
  reg.Method("OpenAchievements", &M::OpenAchievements);
  reg.Method("CloseAchievements", &M::CloseAchievements);
  reg.Method("RateUs", &M::RateUs);
  reg.Method("MoreGame", &M::MoreGame);
  reg.Method("privacypolicybtn", &M::privacypolicybtn);
  reg.Method("privacypolicyaccept", &M::privacypolicyaccept);
  reg.Method("EXIT", &M::EXIT);
  reg.Method("Removeadsdone", &M::Removeadsdone);
  reg.Method("RemoveAds", &M::RemoveAds);
  reg.Method("dailyreward", &M::dailyreward);
  reg.Method("test", &M::test);
}

void MainMenu::OnEnable() {
  WithMediator([](AdsMediatorManagerTq& m) { m.showBanner(); });
  WithMediator([](AdsMediatorManagerTq& m) { m.HideRectBanner(); });
  // The question comes up at each enabling until privacypolicyaccept has stored a 1.
  SetActive(privacypolicy, PlayerPrefs::GetInt(kPrivacyPolicey) != 1);
  // Written anew each time the menu is enabled, so a quality level stored elsewhere is replaced
  // here.
  const int quality = Device::systemMemorySize() > kRoomyMemoryMegabytes ? 1 : 0;
  PlayerPrefs::SetInt(kQualityLevel, quality);
  QualitySettings::SetQualityLevel(quality);
}

void MainMenu::Start() {
  // Puts back normal speed in case an earlier scene left the game paused or slowed.
  Time::SetTimeScale(1);
  AudioListener::SetVolume(1);
  WithMediator([](AdsMediatorManagerTq& m) { m.HideRectBanner(); });
  // The rectangular banner is hidden once more after two seconds through test, which covers one
  // that turns up after the first call.
  Invoke("test", kSecondRectHide);
  coins = PlayerPrefs::GetInt(kCoins);
  if (coinsText) coinsText->text = std::to_string(coins);
  // The first run has no sound setting, so sound on is stored before the volume is read from it; a
  // stored 0 is kept and mutes the game.
  if (!PlayerPrefs::HasKey(kSound)) PlayerPrefs::SetInt(kSound, 1);
  AudioListener::SetVolume(static_cast<float>(PlayerPrefs::GetInt(kSound)));
  PlayerPrefs::SetInt(kSceneno, kMenuScene);
}

void MainMenu::Update() {
  // Reading the store each frame lets coins earned or spent in another panel show up here without
  // any message between them.
  coins = PlayerPrefs::GetInt(kCoins);
  ShowCoins();
}

void MainMenu::ShowCoins() {
  const std::string shown = std::to_string(coins);
  // Any of the three texts may be left unbound.
  for (const Ref<Text>& text : {coinsText, coinsText1, coinstext1}) {
    if (text) text->text = shown;
  }
}

void MainMenu::Play() {
  SetActive(Loading, true);
  SetActive(mainPanel, false);
  // Loadingwait is passed by name, which has to stay the same as the one bound in Reflect.
  Invoke("Loadingwait", kLoadingSeconds);
  PlayButtonClick();
}

void MainMenu::Loadingwait() {
  // The garage is switched on before the loading panel goes, so there is no gap between them.
  SetActive(vehicleSelectionPanel, true);
  SetActive(Loading, false);
}

void MainMenu::OpenBikesPanel() {
  SetActive(modePanel, false);
  SetActive(vehicleSelectionPanel, true);
  PlayButtonClick();
}

void MainMenu::BackFromMenu() {
  OpenBikesPanel();
}

void MainMenu::BackFromMode() {
  SetActive(mainPanel, true);
  SetActive(modePanel, false);
  PlayButtonClick();
}

// Stores the mode first, because the level panel reads it from the preferences when it is enabled
// to find how many levels are open.
void MainMenu::SelectMode(int i) {
  PlayerPrefs::SetInt(kMode, i);
  const int mode = PlayerPrefs::GetInt(kMode);
  if (mode == kFreeRoamMode || mode == kDirectLevelMode) {
    // These two modes skip the level panel and load the scene at once; only the direct-level mode
    // also sets the coins-mode mark.
    if (mode == kDirectLevelMode) PlayerPrefs::SetInt(kCoinsMode, 1);
    SetActive(Loading, true);
    SetActive(modePanel, false);
    LoadSceneBehindBar(kLevelScene);
    PlayButtonClick();
    return;
  }
  SetActive(Levelselection, true);
  SetActive(modePanel, false);
  PlayButtonClick();
}

void MainMenu::OpenStore() {
  SetActive(storePanel, true);
  PlayButtonClick();
}

void MainMenu::OpenSettings() {
  SetActive(settingsPanel, true);
  PlayButtonClick();
}

void MainMenu::CloseSettings() {
  SetActive(settingsPanel, false);
  PlayButtonClick();
}

void MainMenu::OpenAchievements() {
  SetActive(achievementsPanel, true);
  PlayButtonClick();
}

void MainMenu::CloseAchievements() {
  SetActive(achievementsPanel, false);
  PlayButtonClick();
}

void MainMenu::RateUs() {
  // The address is built from the application's own identifier, so it follows the build.
  OpenOutside("market://details?id=" + Application::identifier);
  PlayButtonClick();
}

void MainMenu::MoreGame() {
  OpenOutside(Links::Current().developerPage);
  PlayButtonClick();
}

void MainMenu::privacypolicybtn() {
  OpenOutside(Links::Current().privacyPolicy);
  PlayButtonClick();
}

void MainMenu::privacypolicyaccept() {
  PlayButtonClick();
  // OnEnable compares with exactly this value, so the question stays away on later visits.
  PlayerPrefs::SetInt(kPrivacyPolicey, 1);
  SetActive(privacypolicy, false);
}

void MainMenu::EXIT() {
  PlayButtonClick();
  Application::Quit();
}

void MainMenu::Removeadsdone() {
  // Only clears the offer from the screen; nothing is stored here.
  SetActive(removeadsbtn, false);
  SetActive(promopanel, false);
}

// Offers the menu can bind that have nothing of their own to do.
void MainMenu::RemoveAds() {}
void MainMenu::dailyreward() {}

void MainMenu::test() {
  WithMediator([](AdsMediatorManagerTq& m) { m.HideRectBanner(); });
}

}  // namespace ringroad
