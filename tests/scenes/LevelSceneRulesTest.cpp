/*
 * Breaks one thing at a time in a temporary copy of the source content and expects loading it to
 * throw a ContentError that names the file and the fault. For the level scene, each table row
 * gives a component class, an edit to that component's JSON and a piece of the expected message;
 * the parameterised test finds the component, applies the edit, writes the scene back and
 * constructs GameContent on the copy. A second test gives two scenes the same name. Both tests
 * register the game's classes before they load any content.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/content/ContentError.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

using nlohmann::json;

// The component of a class in the level scene's file, wherever it sits in the tree.
json* FindComponent(json& node, const std::string& className) {
  // The node's own lists come before its descendants and the walk goes depth first, so if several
  // components share the class, the first one met is the one returned.
  for (const char* list : {"components", "add"}) {
    if (!node.contains(list)) continue;
    for (json& component : node[list]) {
      // The empty default lets an entry without a class be passed over instead of throwing. The
      // returned pointer leads into the caller's tree, so an edit through it changes the document
      // itself, and it holds only while the arrays around it stay put.
      if (component.value("class", "") == className) return &component;
    }
  }
  for (const char* list : {"objects", "children"}) {
    if (!node.contains(list)) continue;
    for (json& child : node[list]) {
      // A null from one child only means that branch lacks the class, and the search goes on with
      // its siblings.
      if (json* found = FindComponent(child, className)) return found;
    }
  }
  return nullptr;
}

// One way to spoil the level scene, with the complaint it must raise.
struct BrokenLevel {
  const char* name;
  const char* className;
  // Receives the component inside the parsed scene by reference and edits it in place.
  std::function<void(json&)> breakIt;
  // A fragment of the message, not the whole of it, so a row can pin the JSON path, the wording or
  // both.
  const char* said;
};

// Holds no state: each row runs the test body with a folder and a parsed scene of its own, so one
// row's damage cannot reach another.
class LevelSceneRules : public ::testing::TestWithParam<BrokenLevel> {};

TEST_P(LevelSceneRules, TheContentCheckNamesTheFileTheFieldAndTheFault) {
  RegisterGameClasses();
  TempDir folder;
  // The edits go to this copy, which keeps the source content intact for the other tests.
  std::filesystem::copy(RINGROAD_SOURCE_CONTENT_DIR, folder.path(),
                        std::filesystem::copy_options::recursive);
  const auto scene = folder.path() / "scenes" / "level.json";
  json level = json::parse(std::ifstream(scene));
  json* component = FindComponent(level, GetParam().className);
  // Stops here if the scene lacks the class, since the next step dereferences the pointer.
  ASSERT_NE(component, nullptr);
  GetParam().breakIt(*component);
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before GameContent reads it. A named stream would still be open at that point and could
  // leave the file short.
  std::ofstream(scene) << level.dump();
  try {
    GameContent content(folder.path());
    // FAIL records the failure and returns without throwing a ContentError, so the handler below
    // does not swallow it. An exception of another type also fails the test, because nothing here
    // catches it.
    FAIL() << "the broken level scene was accepted";
  } catch (const ContentError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("level.json"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().said), std::string::npos) << message;
  }
}

TEST(SceneNames, TwoScenesOfOneNameAreRefused) {
  RegisterGameClasses();
  TempDir folder;
  std::filesystem::copy(RINGROAD_SOURCE_CONTENT_DIR, folder.path(),
                        std::filesystem::copy_options::recursive);
  const auto menu = folder.path() / "scenes" / "menu.json";
  json scene = json::parse(std::ifstream(menu));
  // Only menu.json changes; it takes the name loader.json already has, so the two files now clash.
  scene["name"] = json::parse(std::ifstream(folder.path() / "scenes" / "loader.json"))["name"];
  std::ofstream(menu) << scene.dump();
  try {
    GameContent content(folder.path());
    FAIL() << "two scenes of one name were accepted";
  } catch (const ContentError& error) {
    // The fault must be laid on menu.json and its /name field, not merely reported as a clash.
    EXPECT_NE(std::string(error.what()).find("menu.json: /name: the scene name"), std::string::npos)
        << error.what();
  }
}

// Many rows sit just past a limit: erase(15) takes the sixteenth entry and leaves 15 where 16 are
// needed, and 0 steps falls just under the range of 1 to 1000. On an array, erase throws if the
// index does not exist, so these rows also rely on the source content having that many entries.
INSTANTIATE_TEST_SUITE_P(
    Faults, LevelSceneRules,
    ::testing::Values(
        BrokenLevel{"NoCountUpSteps", "GameManager", [](json& c) { c["numOfiteration"] = 0; },
                    "/numOfiteration: GameManager.numOfiteration: must be 1 to 1000"},
        BrokenLevel{"NegativeSteps", "GameManager", [](json& c) { c["numOfiteration"] = -4; },
                    "must be 1 to 1000 count-up steps, not -4"},
        BrokenLevel{"FifteenLayouts", "GameManager", [](json& c) { c["levels"].erase(15); },
                    "GameManager.levels: needs 16 entries"},
        BrokenLevel{"FourteenTimeLimits", "GameManager", [](json& c) { c["leveltime"].erase(14); },
                    "GameManager.leveltime: needs 15 entries"},
        BrokenLevel{"AVehicleMissing", "GameManager", [](json& c) { c["vehicles"].erase(28); },
                    "GameManager.vehicles: needs 29 entries"},
        BrokenLevel{"TwoButtons", "GameManager",
                    [](json& c) {
                      // Keeps entries 0 and 1 only, so the entry the message speaks of, index 2,
                      // is the first one missing.
                      c["button"] = json::array({c["button"][0], c["button"][1]});
                    },
                    "entry 2 is the double reward"},
        BrokenLevel{"NegativeReward", "GameManager", [](json& c) { c["levelsreward"][4] = -1; },
                    "/levelsreward/4: GameManager.levelsreward: a reward is 0 to"},
        BrokenLevel{"FifteenRecords", "objective", [](json& c) { c["leveldata"].erase(15); },
                    "objective.leveldata: needs 16 entries"},
        BrokenLevel{"Level12WithFiveTemplates", "objective",
                    [](json& c) { c["leveldata"][12]["EnemyAICARMT"].erase(5); },
                    "/leveldata/12/EnemyAICARMT: objective.leveldata: level 12 tops opponents up "
                    "from 6 templates, has 5"},
        BrokenLevel{"Level11WithFivePoints", "objective",
                    [](json& c) { c["leveldata"][11]["SwpanPoints"].erase(5); },
                    "/leveldata/11/SwpanPoints: objective.leveldata: level 11 needs a spawn point"},
        BrokenLevel{"MorePointsThanTemplatesNeeded", "objective",
                    [](json& c) {
                      // Seven names against the six spawn points the level has: the message must
                      // give both counts, 7 and 6.
                      c["leveldata"][2]["EnemyAICAR"] = json::array(
                          {"brute", "brute", "brute", "brute", "brute", "brute", "brute"});
                    },
                    "level 2 needs a spawn point for each of its 7 EnemyAICAR, has 6"},
        BrokenLevel{"FreeRoamWithOnePoint", "objective",
                    [](json& c) { c["leveldata"][15]["SwpanPointsfreemode"].erase(1); },
                    "/leveldata/15/SwpanPointsfreemode"},
        BrokenLevel{"NegativeKnockOuts", "objective",
                    [](json& c) { c["leveldata"][3]["enemycount"] = -2; },
                    "/leveldata/3/enemycount: objective.leveldata: a knock-out count is 0 or more"},
        BrokenLevel{"NegativeReleaseSpacing", "objective",
                    [](json& c) { c["leveldata"][6]["releaseSpacing"] = -1; },
                    "/leveldata/6/releaseSpacing: objective.leveldata: releaseSpacing is 0 to"},
        BrokenLevel{"TooManyRammers", "objective",
                    [](json& c) { c["leveldata"][7]["rammersAtOnce"] = 21; },
                    "/leveldata/7/rammersAtOnce: objective.leveldata: rammers at once are 0 to"},
        BrokenLevel{"LongHitGrace", "objective",
                    [](json& c) { c["leveldata"][9]["hitGrace"] = 11; },
                    "/leveldata/9/hitGrace: objective.leveldata: hitGrace is 0 to"},
        BrokenLevel{"OneObjectiveText", "objective", [](json& c) { c["text"].erase(1); },
                    "objective.text: needs 2 entries"},
        BrokenLevel{"OneSteeringPicture", "controlswitch",
                    [](json& c) { c["changeimage"] = json::array({"wheel"}); },
                    "controlswitch.changeimage: needs 2 entries"},
        BrokenLevel{"HeadingApartFromItsLayout", "GameManager",
                    [](json& c) { c["playerroat"][3] = 50; },
                    "/playerroat/3: GameManager.playerroat: entry 3 is 50 degrees, but the Start "
                    "of layout Levels/Level 03 ("},
        BrokenLevel{"StartOfAnotherLayout", "GameManager",
                    [](json& c) { c["playerpos"][2] = "Levels/Level 01/Start"; },
                    "entry 2 is Levels/Level 01/Start, not the Start of layout Levels/Level 02"},
        BrokenLevel{"StartOnTheHud", "GameManager", [](json& c) { c["playerpos"][0] = "Canvas"; },
                    "/playerpos/0: Canvas is a UI object"},
        BrokenLevel{"SpawnPointOnTheHud", "objective",
                    [](json& c) { c["leveldata"][4]["SwpanPoints"][0] = "Canvas"; },
                    "/leveldata/4/SwpanPoints/0: objective.leveldata: Canvas is a UI object"},
        BrokenLevel{"RecordsFarBeyondTheLevels", "objective",
                    [](json& c) {
                      // Twenty copies of record 0 on top of the 16 in the file make the 36 that
                      // the message must report.
                      for (int i = 0; i < 20; ++i) c["leveldata"].push_back(c["leveldata"][0]);
                    },
                    "objective.leveldata: holds 36 entries, more than the 16 level indices"}),
    CaseName());

}  // namespace
}  // namespace ringroad
