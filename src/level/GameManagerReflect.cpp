// The level controller's fields and operations as scenes, buttons, delayed calls and scripts
// name them.
#include "level/GameManager.h"
#include "platform/core/GameObject.h"

namespace ringroad {

void GameManager::Reflect(ClassBuilder<GameManager>& reg) {
  reg.StaticField("instance", &GameManager::instance);
  using G = GameManager;
  reg.Field("pausePanel", &G::pausePanel);
  reg.Field("gameplayPanel", &G::gameplayPanel);
  reg.Field("missionFailPanel", &G::missionFailPanel);
  reg.Field("failReasonText", &G::failReasonText);
  reg.Field("failReason", &G::failReason);
  reg.Field("missionCompletePanel", &G::missionCompletePanel);
  reg.Field("vehicles", &G::vehicles);
  reg.Field("playerpos", &G::playerpos);
  reg.Field("playerroat", &G::playerroat);
  reg.Field("levels", &G::levels);
  reg.Field("leveltime", &G::leveltime);
  reg.Field("levelsreward", &G::levelsreward);
  reg.Field("coinsText", &G::coinsText);
  reg.Field("Nosbar", &G::Nosbar);
  reg.Field("unlockbtn", &G::unlockbtn);
  reg.Field("unlockalllevels", &G::unlockalllevels);
  reg.Field("checkspoint", &G::checkspoint);
  reg.Field("movecamer", &G::movecamer);
  reg.Field("Map", &G::Map);
  reg.Field("Map1", &G::Map1);
  reg.Field("Storyobj", &G::Storyobj);
  reg.Field("totallevelsreward", &G::totallevelsreward);
  reg.Field("numOfiteration", &G::numOfiteration);
  reg.Field("rate", &G::rate);
  reg.Field("coinsSource", &G::coinsSource);
  reg.Field("button", &G::button);
  reg.Field("Rateuspanel", &G::Rateuspanel);
  reg.Field("Rateing", &G::Rateing);
  reg.Field("lightsMatRed", &G::lightsMatRed);
  reg.Field("lightsMatGreen", &G::lightsMatGreen);
  reg.Field("countText", &G::countText);
  reg.Field("ss", &G::ss);
  reg.Field("vehiclesdemagebarfilling", &G::vehiclesdemagebarfilling);

  reg.Field("totalTime", &G::totalTime);
  reg.Field("levelreward", &G::levelreward);
  reg.Field("tempMoney", &G::tempMoney);
  reg.Field("EnemyCarCount", &G::EnemyCarCount);
  reg.Field("totalcheckpoint", &G::totalcheckpoint);

  reg.Field("vehicleObj", &G::vehicleObj);
  reg.Field("currentVehicle", &G::currentVehicle);
  reg.Field("currentLevel", &G::currentLevel);
  reg.Field("currentMode", &G::currentMode);
  reg.Field("win", &G::win);
  reg.Field("gameover", &G::gameover);
  reg.Field("isGameOver", &G::isGameOver);
  reg.Field("CollectCheckPoint", &G::CollectCheckPoint);
  reg.Field("vehiclesdemagecount", &G::vehiclesdemagecount);
  reg.Field("enemycounter", &G::enemycounter);
  reg.Field("oncetime", &G::oncetime);
  reg.Field("swapncount", &G::swapncount);
  reg.Field("once", &G::once);
  reg.Field("once1", &G::once1);
  reg.Field("currentReward", &G::currentReward);
  reg.Field("doublereward", &G::doublereward);
  reg.Field("rateuscounter", &G::rateuscounter);
  reg.Field("startTime", &G::startTime);

  reg.Method("MissionComplete", &G::MissionComplete);
  reg.Method("MissionFail", &G::MissionFail);
  reg.Method("AddCoins", &G::AddCoins);
  reg.Method("AddCoins2", &G::AddCoins2);
  reg.Method("NewRewarded", &G::NewRewarded);
  reg.Method("done", &G::done);
  reg.Method("Pause", &G::Pause);
  reg.Method("Resume", &G::Resume);
  reg.Method("Home", &G::Home);
  reg.Method("Homep", &G::Homep);
  reg.Method("Restart", &G::Restart);
  reg.Method("Restartp", &G::Restartp);
  reg.Method("Next", &G::Next);
  reg.Method("reset", &G::reset);
  reg.Method("rateus", &G::rateus);
  reg.Method("rateusno", &G::rateusno);
  reg.Method("rateuslater", &G::rateuslater);
  reg.Method("BuyCoinPack1", &G::BuyCoinPack1);
  reg.Method("RewardUser", &G::RewardUser);
  reg.Method("ShowRewardedAd", &G::ShowRewardedAd);
  reg.Method("Unlockall", &G::Unlockall);
  reg.Method("UnlockallLevels", &G::UnlockallLevels);
  reg.Method("DoubleReward", &G::DoubleReward);
  reg.Method("ShowDoubleRewarde", &G::ShowDoubleRewarde);
  reg.Method("SkipLevel", &G::SkipLevel);
  reg.Method("FailSkipLevel", &G::FailSkipLevel);
  reg.Method("DoubleRewardDone", &G::DoubleRewardDone);
  reg.Method("SkipLevelDone", &G::SkipLevelDone);
  reg.Method("FailSkipLevelDone", &G::FailSkipLevelDone);
  reg.Method("LightsAnim", &G::LightsAnim);
  reg.Method("CalculateGameTime", &G::CalculateGameTime);
}

}  // namespace ringroad
