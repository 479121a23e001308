/*
 * Feeds the command console one script line at a time and checks the status, message or effect
 * that results. The fixture builds a small scene round one reflected component holding numbers, a
 * text, a flag, references and a list, and script lines reach these by class and field name. A
 * table covers the answers, refusals included. The other tests follow writes into the fields, the
 * preference store and the engine's time scale, then printing, frame counts, the log and
 * analytics. Printed text comes through a callback, while requests to run time come back as a
 * frame count.
 */
#include "app/Console.h"

#include <gtest/gtest.h>

#include "platform/analytics/Analytics.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ringroad {
namespace {

// The starting values here are the ones the table of answers expects, so changing a default breaks
// rows there.
class Probe : public Component {
  RINGROAD_CLASS(Probe)

  int count = 3;
  float speed = 1.5f;
  bool armed = false;
  std::string label = "start";
  // The three references differ in kind so that a script can ask for the wrong one: a text check
  // on bar has to be refused, as does an activity check on count.
  Ref<GameObject> panel;
  Ref<Text> caption;
  Ref<Image> bar;
  std::vector<int> rewards{10, 20, 30};
  // Keeps the argument of Add, so a test can tell that a call arrived with its text turned into an
  // int.
  int lastAdded = 0;

  void Add(int amount) { lastAdded = amount; }
  bool IsArmed() { return armed; }

  // The strings registered here are the names a script line must use. The range on speed is what
  // makes the console refuse both 0 and 1e30.
  static void Reflect(ClassBuilder<Probe>& reg) {
    reg.Field("count", &Probe::count);
    reg.Field("speed", &Probe::speed).Positive(100);
    reg.Field("armed", &Probe::armed);
    reg.Field("label", &Probe::label);
    reg.Field("panel", &Probe::panel);
    reg.Field("caption", &Probe::caption);
    reg.Field("bar", &Probe::bar);
    reg.Field("rewards", &Probe::rewards);
    reg.Field("lastAdded", &Probe::lastAdded);
    reg.Method("Add", &Probe::Add);
    reg.Method("IsArmed", &Probe::IsArmed);
  }
};

using Status = CommandResult::Status;

struct Case {
  const char* line;
  Status status;
  const char* message;  // a part of the message; empty for none
};

class ConsoleTest : public ::testing::Test {
 protected:
  // The engine is a member, so it exists before any object is made here. The store is reached
  // through static calls and outlives a test; closing it before and after keeps a key such as Rate
  // US, set by one test, from showing up in another that expects it absent.
  void SetUp() override {
    PlayerPrefs::Close();
    GameObject* root = GameObject::Create("Root");
    probe = root->AddComponent<Probe>();
    GameObject* panel = GameObject::Create("Panel", root);
    panel->SetActive(false);
    probe->panel = panel;
    probe->caption = GameObject::Create("Caption", root)->AddComponent<Text>();
    probe->caption->text = "03/10 left";
    probe->bar = GameObject::Create("Bar", root)->AddComponent<Image>();
    probe->bar->SetFillAmount(0.25f);
  }
  void TearDown() override { PlayerPrefs::Close(); }

  CommandResult Run(std::string_view line) { return console.Execute(line); }

  Engine engine;
  Probe* probe = nullptr;
  // Declared before the console, whose callback appends to it, so that it is built first and
  // destroyed later.
  std::vector<std::string> printed;
  Console console{
      ConsoleHost{1.0f / 60, {}, [this](std::string_view t) { printed.emplace_back(t); }}};
};

TEST_F(ConsoleTest, CommandsAnswerAsScriptsExpect) {
  // Some rows turn on their numbers. A speed of 1.5 passes for 1.50004 but not for 1.6, so floats
  // compare with a small tolerance. Index 3 fails because three rewards have indices 0 to 2. A run
  // of 1e-9 s at 60 frames a second is 0.00000006 of a frame, which rounds to none and is refused.
  const Case cases[] = {
      {"", Status::kOk, ""},
      {"   # only a comment", Status::kOk, ""},
      {"expect Probe.count 3  # trailing comment", Status::kOk, ""},
      {"expect Probe.count 4", Status::kExpectFailed, "expected Probe.count = 4, got 3"},
      {"expect Probe.speed 1.50004", Status::kOk, ""},
      {"expect Probe.speed 1.6", Status::kExpectFailed, "got 1.5"},
      {"expect Probe.label start", Status::kOk, ""},
      {"expect Probe.rewards[1] 20", Status::kOk, ""},
      {"expect Probe.rewards[3] 20", Status::kError, "past the end of a list of 3"},
      {"expect Probe.rewards 20", Status::kError, "is a list"},
      {"expect Probe.count[0] 1", Status::kError, "is not a list"},
      {"expect inactive Probe.panel", Status::kOk, ""},
      {"expect active Probe.panel", Status::kExpectFailed, "is inactive"},
      {"expect active Probe.count", Status::kError, "does not refer to an object"},
      {"expect text Probe.caption 03/10 left", Status::kOk, ""},
      {"expect text Probe.caption 03/10", Status::kExpectFailed, "it reads \"03/10 left\""},
      {"expect text Probe.bar x", Status::kError, "does not refer to a text"},
      {"expect fill Probe.bar 0.25", Status::kOk, ""},
      {"expect count Probe 1", Status::kOk, ""},
      {"expect count Probe 2", Status::kExpectFailed, "found 1"},
      {"expect scene 0", Status::kExpectFailed, "the active scene is -1"},
      {"expect nopref Coins", Status::kOk, ""},
      {"expect pref Coins 0", Status::kExpectFailed, "the key is absent"},
      {"expect Time.timeScale 1", Status::kOk, ""},
      {"set Time.time 3", Status::kError, "read-only"},
      {"set Probe.count many", Status::kError, "Probe.count is int, not many"},
      {"set Probe.panel Root", Status::kError, "scripts cannot set"},
      {"set Probe.speed 0", Status::kError, "Probe.speed: expected a number above 0 up to 100"},
      {"set Probe.speed 1e30", Status::kError, "not 1e+30"},
      {"get Probe.nothing", Status::kError, "Probe has no field nothing"},
      {"get Nobody.count", Status::kError, "unknown class Nobody"},
      {"get Probe", Status::kError, "expected CLASS.FIELD"},
      {"call Probe.Add", Status::kError, "takes 1 arguments, not 0"},
      {"call Probe.Add x", Status::kError, "argument 1 of Probe.Add must be int, not x"},
      {"call Probe.Fly", Status::kError, "Probe has no operation Fly"},
      {"load 7", Status::kError, "no scene has build index 7"},
      {"frames -1", Status::kError, "usage: frames N"},
      {"run soon", Status::kError, "usage: run SECONDS"},
      {"key down NoSuchKey", Status::kError, "unknown key NoSuchKey"},
      {"net sideways", Status::kError, "usage: net online|offline"},
      {"ads banner fill", Status::kOk, ""},
      {"ads banner maybe", Status::kError, "usage: ads"},
      {"ads delay -1", Status::kError, "seconds from 0 to 60, not -1"},
      {"ads length 1e9", Status::kError, "seconds from 0 to 120, not 1e9"},
      {"ads rewarded length nan", Status::kError, "not nan"},
      {"ads video fill", Status::kError, "unknown ad format video"},
      {"ads reward maybe", Status::kError, "usage: ads"},
      {"expect analytics start Mode0Level0", Status::kExpectFailed, "none was sent"},
      {"expect analytics won Mode0Level0", Status::kError, "usage: expect analytics"},
      {"expect analytics start", Status::kError, "usage: expect analytics"},
      {"screenshot shot", Status::kError, "needs a window"},
      {"pref set Coins", Status::kError, "usage: pref set KEY INT"},
      {"teleport", Status::kError, "unknown command teleport"},
      {"frames -1", Status::kError, "usage: frames N (N a whole number from 0 to 1000000)"},
      {"frames 1000001", Status::kError, "from 0 to 1000000"},
      {"frames 99999999999", Status::kError, "from 0 to 1000000"},
      {"run 1e30", Status::kError, "usage: run SECONDS (more than 0 and at most 3600)"},
      {"run 40000000", Status::kError, "at most 3600"},
      {"run 0", Status::kError, "more than 0"},
      {"run -1", Status::kError, "more than 0"},
      {"run nan", Status::kError, "more than 0"},
      {"run 1e-9", Status::kError, "run 1e-9 would be 0 frames of 0.0166667 s"},
      {"quit", Status::kQuit, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const CommandResult result = Run(c.line);
    EXPECT_EQ(result.status, c.status) << result.message;
    // An empty message is found in whatever text comes back, so those rows check the status alone.
    EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
  }
}

TEST_F(ConsoleTest, WritesReachFieldsStoreAndEngine) {
  ASSERT_EQ(Run("set Probe.count 7").status, Status::kOk);
  // The value is the rest of the line, so a text with a space needs no quotes.
  ASSERT_EQ(Run("set Probe.label two words").status, Status::kOk);
  ASSERT_EQ(Run("set Probe.rewards[2] 99").status, Status::kOk);
  // Accepted although it is above 1; the image then holds a fill of 1, as the check below reads
  // back.
  ASSERT_EQ(Run("set fill Probe.bar 1.5").status, Status::kOk);
  ASSERT_EQ(Run("call Probe.Add 42").status, Status::kOk);
  ASSERT_EQ(Run("set Time.timeScale 0").status, Status::kOk);
  // The key has a space in it: the last word is the number and the words before it are the key.
  ASSERT_EQ(Run("pref set Rate US 1").status, Status::kOk);
  EXPECT_EQ(probe->count, 7);
  EXPECT_EQ(probe->label, "two words");
  EXPECT_EQ(probe->rewards, (std::vector<int>{10, 20, 99}));
  EXPECT_FLOAT_EQ(probe->bar->fillAmount(), 1.0f);
  EXPECT_EQ(probe->lastAdded, 42);
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("Rate US"), 1);
  EXPECT_EQ(Run("expect pref Rate US 1").status, Status::kOk);
}

// The results of Run are dropped because the answers arrive through the print callback. A
// reference prints as its object's name, and a call prints what it returned after an arrow.
TEST_F(ConsoleTest, PrintsValuesAndReturnResults) {
  Run("get Probe.speed");
  Run("get Probe.panel");
  Run("call Probe.IsArmed");
  Run("pref get Rate US");
  EXPECT_EQ(printed, (std::vector<std::string>{"Probe.speed = 1.5", "Probe.panel = Panel",
                                               "Probe.IsArmed -> false", "Rate US is absent"}));
}

// Seconds are divided by the host's frame time of 1/60 and rounded: 0.01 s is 0.6 of a frame and
// becomes 1, and the longest run, 3600 s, becomes 216000.
TEST_F(ConsoleTest, FramesAreLeftToTheDriver) {
  EXPECT_EQ(Run("frames 12").framesToRun, 12);
  EXPECT_EQ(Run("run 1").framesToRun, 60);
  EXPECT_EQ(Run("run 0.01").framesToRun, 1);
  EXPECT_EQ(Run("run 3600").framesToRun, 216000);
}

// The time asked for is within the limit on seconds, but 0.001 s in frames of 1e-30 s makes 1e27
// of them, far more than an int holds. The count must therefore be held against the limit before
// it is narrowed to an int.
TEST_F(ConsoleTest, ARunOfTooManyTinyFramesIsRefused) {
  Console tiny(ConsoleHost{1e-30f, {}, {}});
  const CommandResult result = tiny.Execute("run 0.001");
  EXPECT_EQ(result.status, Status::kError);
  EXPECT_EQ(result.message,
            "run 0.001 would be 1e+27 frames of 1e-30 s; a run takes 1 to 1000000 frames");
}

// The text sought may be a part of a line, and both an info line and an error line can match.
// After the clear the earlier line no longer counts, so the same text passes as absent.
TEST_F(ConsoleTest, LogExpectationsSeeOnlyLinesSinceTheLastClear) {
  Log::Info("before the clear");
  EXPECT_EQ(Run("expect log before the").status, Status::kOk);
  Run("log clear");
  EXPECT_EQ(Run("expect nolog before the").status, Status::kOk);
  Log::Error("after the clear");
  EXPECT_EQ(Run("expect log after").status, Status::kOk);
  EXPECT_EQ(Run("expect nolog after").status, Status::kExpectFailed);
}

TEST_F(ConsoleTest, AnalyticsExpectationsSeeEventsSinceTheScriptBegan) {
  Analytics::SendProgression(ProgressionStatus::Start, "Before");
  // The fixture's console was already there when Before was sent, so a second one is built here,
  // after that event, to have a later beginning.
  Console script(ConsoleHost{1.0f / 60, {}, {}});
  // Six events are sent against a list of five, so Mode0Level1 drops out of the message below.
  for (int level = 1; level <= 6; ++level) {
    Analytics::SendProgression(ProgressionStatus::Fail, "Mode0Level" + std::to_string(level));
  }
  EXPECT_EQ(script.Execute("expect analytics fail Mode0Level2").status, Status::kOk);
  const CommandResult before = script.Execute("expect analytics start Before");
  EXPECT_EQ(before.status, Status::kExpectFailed);
  // The last five events are listed, oldest first.
  EXPECT_EQ(before.message,
            "expected an analytics event start \"Before\"; sent: fail \"Mode0Level2\", fail "
            "\"Mode0Level3\", fail \"Mode0Level4\", fail \"Mode0Level5\", fail \"Mode0Level6\"");
  // Mode0Level2 was sent as a fail, so the right name with another status must not match.
  EXPECT_EQ(script.Execute("expect analytics complete Mode0Level2").status, Status::kExpectFailed);
}

// The double space has to survive, which rules out splitting the name into words and joining them
// again. The whole name is compared, so its beginning alone does not match.
TEST_F(ConsoleTest, AnalyticsNamesAreTheRestOfTheLine) {
  Analytics::SendProgression(ProgressionStatus::Complete, "Free roam  world");
  EXPECT_EQ(Run("expect analytics complete Free roam  world").status, Status::kOk);
  EXPECT_EQ(Run("expect analytics complete Free roam").status, Status::kExpectFailed);
}

}  // namespace
}  // namespace ringroad
