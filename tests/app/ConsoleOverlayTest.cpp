/*
 * Drives the console overlay by text and key events and reads back what its text objects show. A
 * typed line goes from the overlay to the console on Return, and the answers come back through the
 * console's print callback to the overlay.
 */
#include "app/ConsoleOverlay.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ringroad {
namespace {

class ConsoleOverlayTest : public ::testing::Test {
 protected:
  // Preferences are closed on both sides of a test, so values such as `Coins` don't carry over
  // through an open store.
  void SetUp() override { PlayerPrefs::Close(); }
  void TearDown() override { PlayerPrefs::Close(); }

  void Type(std::string_view line) {
    overlay.OnText(line);
    overlay.OnKey(KeyCode::Return, console);
  }
  // The named object must exist, so tests open the overlay before they call this.
  std::string Shown(const char* name) { return GameObject::Find(name)->GetComponent<Text>()->text; }

  Engine engine;
  ConsoleOverlay overlay;
  // Declared after `overlay`, which its callback uses, so the console is destroyed first.
  Console console{ConsoleHost{1.0f / 60, {}, [this](std::string_view t) { overlay.Print(t); }}};
};

TEST_F(ConsoleOverlayTest, TypedCommandsRunAndShowTheirAnswers) {
  EXPECT_FALSE(overlay.visible());
  overlay.Toggle();
  ASSERT_TRUE(overlay.visible());
  Type("pref set Coins 40");
  Type("pref get Coins");
  Type("teleport");
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 40);
  EXPECT_EQ(Shown("ConsoleOutput"),
            "> pref set Coins 40\nok\n> pref get Coins\nCoins = 40\n> teleport\n"
            "unknown command teleport\n");
  EXPECT_EQ(Shown("ConsolePrompt"), "> _");
}

TEST_F(ConsoleOverlayTest, HistoryWalksBackAndForthAndEditingErasesWholeCharacters) {
  overlay.Toggle();
  Type("frames 1");
  Type("frames 2");
  overlay.OnKey(KeyCode::UpArrow, console);
  overlay.OnKey(KeyCode::UpArrow, console);
  EXPECT_EQ(Shown("ConsolePrompt"), "> frames 1_");
  overlay.OnKey(KeyCode::DownArrow, console);
  EXPECT_EQ(Shown("ConsolePrompt"), "> frames 2_");
  // Going down past the newest entry returns to an empty prompt.
  overlay.OnKey(KeyCode::DownArrow, console);
  EXPECT_EQ(Shown("ConsolePrompt"), "> _");
  // In UTF-8 é takes two bytes, so one Backspace must remove both.
  overlay.OnText("a`é");
  overlay.OnKey(KeyCode::Backspace, console);
  EXPECT_EQ(Shown("ConsolePrompt"), "> a_") << "the console key types nothing; é goes whole";
  overlay.OnKey(KeyCode::Escape, console);
  EXPECT_FALSE(overlay.visible());
}

TEST_F(ConsoleOverlayTest, ALineStopsAtTheConsolesLimitOnAWholeCharacter) {
  overlay.Toggle();
  // Leaves room for one byte. The two-byte é doesn't fit, and y and z are dropped with it although
  // either would fit alone.
  overlay.OnText(std::string(Console::kMaxLineBytes - 1, 'x'));
  overlay.OnText("\xc3\xa9yz");
  EXPECT_EQ(Shown("ConsolePrompt"), "> " + std::string(Console::kMaxLineBytes - 1, 'x') + "_");
}

}  // namespace
}  // namespace ringroad
