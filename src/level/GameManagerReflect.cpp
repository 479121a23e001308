// The level controller's fields and operations as scenes, buttons, delayed calls and scripts
// name them.
#include <cmath>

#include "level/GameManager.h"
#include "platform/content/ComponentRules.h"
#include "platform/core/GameObject.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

// Both ends of the range are allowed: CheckLevelLists accepts a reward of 1,000,000 coins and
// rejects 1,000,001.
constexpr int kMaxReward = 1'000'000;
constexpr int kMaxSteps = 1000;
// Headings are written to one decimal; a smaller gap is the same heading.
constexpr float kHeadingTolerance = 0.05f;

// Start point and heading i are layout i's Start, so the lists cannot drift from the layouts.
void CheckStartsAgainstLayouts(const ComponentSettings& settings) {
  // The three lists are matched by position: entry i of each one describes the same level index.
  const auto& starts = settings.List("playerpos");
  const auto& headings = settings.List("playerroat");
  const auto& layouts = settings.List("levels");
  // The shortest list sets how far the comparison goes: with 16 starts, 16 headings and 14
  // layouts, only entries 0 to 13 are compared. Lists that are too short are the business of the
  // NeedsEntries calls in CheckLevelLists.
  const std::size_t covered = std::min({starts.size(), headings.size(), layouts.size()});
  for (std::size_t i = 0; i < covered; ++i) {
    const int start = NodeEntry(starts[i]);
    const int layout = NodeEntry(layouts[i]);
    // A negative result stands for an entry without a usable node. It has to be skipped before the
    // cast to std::size_t below, which would turn -1 into a huge index into the node list.
    if (start < 0 || layout < 0) continue;
    const NodeTemplate& point = settings.file().nodes[static_cast<std::size_t>(start)];
    const std::string file = settings.PlacedFrom(layout);
    const std::string where = settings.PathOf(layout) + (file.empty() ? "" : " (" + file + ")");
    // Position of the entry within its list, handed to Fail beside the field name: "/3" for entry
    // 3.
    const std::string at = "/" + std::to_string(i);
    // The name alone does not settle it, since another layout's Start has the same name, so the
    // parent must be layout i itself. Only the direct parent is compared; a Start nested deeper in
    // the right layout is reported too.
    if (point.parent != layout || point.name != "Start") {
      settings.Fail("playerpos",
                    "entry " + std::to_string(i) + " is " + settings.PathOf(start) +
                        ", not the Start of layout " + where,
                    at);
    }
    // An entry that yields no number leaves the optional empty, and its heading is then not
    // compared.
    const std::optional<float> heading = FloatEntry(headings[i]);
    // Only the turn about the y axis is compared, in degrees. Against a Start at 90, a heading of
    // 90.04 passes and 90.1 is reported. The difference is not wrapped, so 360 against 0 is a
    // mismatch and both places must write the angle the same way.
    if (heading && std::fabs(*heading - point.rotation.y) > kHeadingTolerance) {
      settings.Fail("playerroat",
                    "entry " + std::to_string(i) + " is " + FormatValue(Value(*heading)) +
                        " degrees, but the Start of layout " + where + " faces " +
                        FormatValue(Value(point.rotation.y)),
                    at);
    }
  }
}

// What the controller reaches by index: a layout, start, heading, time and reward per level, a
// vehicle per garage entry, and the count-up steps it divides by.
void CheckLevelLists(const ComponentSettings& settings) {
  // Two lengths are in play: layouts, starts and headings cover level indices 0 to 15, while times
  // and rewards cover only levels 0 to 14. The ranges are also spelled out in the messages below,
  // so a change to either constant has to be carried into those texts.
  const auto indices = static_cast<std::size_t>(kLevelIndexCount);
  const auto levels = static_cast<std::size_t>(kLevelCount);
  // The garage size is read as a fact of the settings rather than a constant here, so the required
  // length follows the garage.
  settings.NeedsEntries("vehicles", static_cast<std::size_t>(settings.Fact(kGarageSizeFact)),
                        "one per vehicle");
  settings.NeedsEntries("playerpos", indices, "a start point per level index 0 to 15");
  settings.NeedsEntries("playerroat", indices, "a heading per level index 0 to 15");
  settings.NeedsEntries("levels", indices, "a layout per level index 0 to 15");
  settings.NeedsEntries("leveltime", levels, "a time limit per level 0 to 14");
  settings.NeedsEntries("levelsreward", levels, "a reward per level 0 to 14");
  settings.NeedsEntries("button", 3, "entry 2 is the double reward");
  // A missing value passes this test, since the optional is then empty. Of the values present, 1
  // and 1000 pass while 0 and 1001 are reported.
  if (auto steps = settings.Int("numOfiteration"); steps && (*steps < 1 || *steps > kMaxSteps)) {
    settings.Fail("numOfiteration", "must be 1 to " + std::to_string(kMaxSteps) +
                                        " count-up steps, not " + std::to_string(*steps));
  }
  const auto& rewards = settings.List("levelsreward");
  // The loop runs over the entries actually written, so a surplus one beyond the last level must
  // also keep to the range.
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const int reward = IntEntry(rewards[i]);
    if (reward < 0 || reward > kMaxReward) {
      settings.Fail("levelsreward",
                    "a reward is 0 to " + std::to_string(kMaxReward) + " coins, not " +
                        std::to_string(reward),
                    "/" + std::to_string(i));
    }
  }
  CheckStartsAgainstLayouts(settings);
}

}  // namespace

// Ties each name used by data to the member behind it. The quoted strings are the contract:
// renaming a C++ member is harmless as long as its string stays, but a changed string no longer
// matches scenes, buttons or scripts that use the old one. Spellings such as "playerroat" must
// therefore be kept.
void GameManager::Reflect(ClassBuilder<GameManager>& reg) {
  reg.StaticField("instance", &GameManager::instance);
  using G = GameManager;
  reg.Field("pausePanel", &G::pausePanel);
  // StartLights switches this panel on together with "Go", 4.5 seconds into the countdown.
  reg.Field("gameplayPanel", &G::gameplayPanel);
  reg.Field("missionFailPanel", &G::missionFailPanel);
  reg.Field("failReasonText", &G::failReasonText);
  reg.Field("failReason", &G::failReason);
  reg.Field("missionCompletePanel", &G::missionCompletePanel);
  reg.Field("vehicles", &G::vehicles);
  reg.Field("playerpos", &G::playerpos).Spatial();
  // Entry i is checked against the y rotation of layout i's Start, so turning a Start means
  // editing this list too.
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
  // CheckLevelLists holds this to 1 to 1000; zero is ruled out because the count-up divides by it.
  reg.Field("numOfiteration", &G::numOfiteration);
  reg.Field("rate", &G::rate);
  reg.Field("coinsSource", &G::coinsSource);
  reg.Field("button", &G::button);
  reg.Field("Rateuspanel", &G::Rateuspanel);
  reg.Field("Rateing", &G::Rateing);
  reg.Field("lightsMatRed", &G::lightsMatRed);
  reg.Field("lightsMatGreen", &G::lightsMatGreen);
  // May be left unset: StartLights then shows no numbers but keeps its sounds, lights and pauses.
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
  // Whole seconds on the Time::time clock. CalculateGameTime subtracts it to get the length of the
  // visit.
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
  // The countdown itself, StartLights, is a sequence and has no name here; callers by name reach
  // it through this method, which starts it.
  reg.Method("LightsAnim", &G::LightsAnim);
  reg.Method("CalculateGameTime", &G::CalculateGameTime);
  // Attaches the list checks to the class, so they apply to the settings of a GameManager along
  // with the fields named above.
  reg.Rule(CheckLevelLists);
}

}  // namespace ringroad
