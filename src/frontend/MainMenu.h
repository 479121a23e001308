#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace ringroad {

// The menu scene's controller: its panels, the coin balance, the sound and quality defaults, the
// privacy-policy question and the road through the garage and the modes into a level.
class MainMenu : public Component {
  RINGROAD_CLASS(MainMenu)

 public:
  static void Reflect(ClassBuilder<MainMenu>& reg);

  Ref<GameObject> privacypolicy;
  Ref<GameObject> mainPanel;
  Ref<GameObject> vehicleSelectionPanel;
  Ref<GameObject> Levelselection;
  Ref<GameObject> Loading;
  Ref<GameObject> modePanel;
  Ref<GameObject> storePanel;
  Ref<GameObject> settingsPanel;
  Ref<GameObject> achievementsPanel;
  Ref<GameObject> removeadsbtn;
  Ref<GameObject> promopanel;
  Ref<Text> coinsText;
  Ref<Text> coinsText1;
  Ref<Text> coinstext1;
  int coins = 0;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void Play();
  void Loadingwait();
  void OpenBikesPanel();
  void BackFromMenu();
  void BackFromMode();
  void SelectMode(int i);
  void OpenStore();
  void OpenSettings();
  void CloseSettings();
  void OpenAchievements();
  void CloseAchievements();
  void RateUs();
  void MoreGame();
  void privacypolicybtn();
  void privacypolicyaccept();
  void EXIT();
  void Removeadsdone();
  void RemoveAds();
  void dailyreward();
  void test();

 private:
  void ShowCoins();
};

}  // namespace ringroad
