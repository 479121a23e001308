#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ringroad {

struct LevelData;

// The number of vehicles in the garage, which the game tells the content check.
inline constexpr std::string_view kGarageSizeFact = "garage size";

// The level controller: one per level scene. It sets the chosen level up when the scene is
// created, tops opponents up and refreshes the counters each frame, ends the level in success or
// failure, pays the rewards, answers the level's buttons and adds up the play time.
class GameManager : public Component {
  RINGROAD_CLASS(GameManager)

 public:
  static void Reflect(ClassBuilder<GameManager>& reg);

  // The running level controller; absent once its scene is unloaded.
  static Ref<GameManager> instance;

  // Set in the level scene and only read.
  Ref<GameObject> pausePanel;
  Ref<GameObject> gameplayPanel;
  Ref<GameObject> missionFailPanel;
  Ref<GameObject> missionCompletePanel;
  std::vector<Ref<GameObject>> vehicles;   // by garage index, all inactive in the scene
  std::vector<Ref<GameObject>> playerpos;  // start point per level index 0 to 15
  std::vector<float> playerroat;           // start heading in degrees per level index
  std::vector<Ref<GameObject>> levels;     // layouts: 0 to 14 the levels, 15 free roam
  std::vector<float> leveltime;            // time limit per level index 0 to 14
  std::vector<int> levelsreward;           // coin reward per level index 0 to 14
  Ref<Text> coinsText;
  Ref<Image> Nosbar;
  Ref<GameObject> unlockbtn;
  Ref<GameObject> unlockalllevels;
  Ref<Text> checkspoint;
  Ref<GameObject> movecamer;
  Ref<GameObject> Map;
  Ref<GameObject> Map1;
  Ref<GameObject> Storyobj;
  Ref<Text> totallevelsreward;
  int numOfiteration = 30;
  float rate = 0.05f;
  Ref<AudioSource> coinsSource;
  std::vector<Ref<GameObject>> button;  // revealed after the count-up; entry 2 doubles it
  Ref<GameObject> Rateuspanel;
  Ref<GameObject> Rateing;
  std::shared_ptr<Material> lightsMatRed;
  std::shared_ptr<Material> lightsMatGreen;
  Ref<Text> countText;
  Ref<Text> ss;
  Ref<Image> vehiclesdemagebarfilling;
  Ref<Text> failReasonText;  // the failure panel's line saying why

  // Set in the scene and also written by the code.
  float totalTime = 0;
  int levelreward = 0;
  int tempMoney = 0;
  int EnemyCarCount = 0;
  int totalcheckpoint = 0;

  // Kept by the code.
  Ref<GameObject> vehicleObj;
  std::string failReason;  // what spoiled the run first: "Time is up", "Wrecked", ...
  int currentVehicle = 0;
  int currentLevel = 0;
  int currentMode = 0;
  bool win = false;
  bool gameover = false;
  bool isGameOver = false;
  int CollectCheckPoint = 0;
  int vehiclesdemagecount = 0;
  bool enemycounter = false;
  bool oncetime = false;
  int swapncount = 0;
  bool once = false;
  bool once1 = false;
  int currentReward = 0;
  int doublereward = 0;
  int rateuscounter = 0;
  int startTime = 0;
  const Seconds waitHalfSec{1};  // one second, whatever its name says

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  // Ending the level.
  void MissionComplete();
  void MissionFail();
  // Keeps the first cause of a failure for the failure panel to show.
  void NoteFailReason(const std::string& reason);
  void AddCoins(int moneyAdd);
  void AddCoins2(int moneyAdd);
  void NewRewarded();
  void done();

  // The level's buttons.
  void Pause();
  void Resume();
  void Home();
  void Homep();
  void Restart();
  void Restartp();
  void Next();
  void reset();
  void rateus();
  void rateusno();
  void rateuslater();
  void BuyCoinPack1();
  void RewardUser();
  void ShowRewardedAd();
  void Unlockall();
  void UnlockallLevels();
  void DoubleReward();
  void ShowDoubleRewarde();
  void SkipLevel();
  void FailSkipLevel();
  void DoubleRewardDone();
  void SkipLevelDone();
  void FailSkipLevelDone();

  // Start lights and play time.
  void LightsAnim();
  void CalculateGameTime();

  // The level index's record on the objective banner; null when the scene lacks one.
  const LevelData* CurrentLevelData() const;

 private:
  static constexpr std::size_t kDoubleRewardButton = 2;  // the entry of `button` it hides

  void SetUp();
  void PlaceVehicle(int levelIndex);
  void TopUpOpponents();
  void RefreshCounter();
  void HideBoughtOffers();
  void HandOverWin();
  void UnlockNextLevel();
  void ApplySoundSetting();
  Sequence SuccessSequence();
  Sequence FailureSequence();
  Sequence CountUp(int moneyAdd);
  Sequence AddCoins2Sequence(int moneyAdd);
  Sequence StartLights();
};

}  // namespace ringroad
