/*
 * Checks the mapping between key names and key codes in both directions, ignoring case when a name
 * is read.
 */
#include "platform/input/KeyCode.h"

#include <gtest/gtest.h>

namespace ringroad {
namespace {

TEST(KeyCode, NamesReadInAnyCase) {
  const std::pair<const char*, KeyCode> cases[] = {
      {"A", KeyCode::A},
      {"p", KeyCode::P},
      {"space", KeyCode::Space},
      {"ESCAPE", KeyCode::Escape},
      {"LeftArrow", KeyCode::LeftArrow},
      {"backquote", KeyCode::BackQuote},
      {"Alpha7", KeyCode::Alpha7},
      {"f12", KeyCode::F12},
      {"RightControl", KeyCode::RightControl},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(KeyFromName(name), key) << name;
  // A name has to match as a whole: "Left" merely begins a known name and "AA" merely starts with
  // one.
  for (const char* unknown : {"", "Nope", "F13", "Left", "AA"}) {
    EXPECT_FALSE(KeyFromName(unknown)) << unknown;
  }
}

TEST(KeyCode, EveryKeyHasANameThatLeadsBackToIt) {
  // The cast relies on the key codes running from 0 to kKeyCount - 1 without gaps.
  for (int i = 0; i < kKeyCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
  EXPECT_EQ(KeyName(KeyCode::Return), "Return");
}

}  // namespace
}  // namespace ringroad
