/*
 * Pins down the text form of a progression event: its status names in both directions, its exact
 * line, and names that need cutting or escaping. Each name case passes through BoundedEventName
 * with a limit of 200 bytes, then through ProgressionLine, and a JSON parser reads it back.
 */
#include "platform/analytics/ProgressionEvent.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/CaseName.h"

namespace ringroad {
namespace {

TEST(ProgressionEvent, StatusesGoByTheirLowerCaseNames) {
  EXPECT_EQ(ProgressionStatusName(ProgressionStatus::Start), "start");
  EXPECT_EQ(ProgressionStatusName(ProgressionStatus::Complete), "complete");
  EXPECT_EQ(ProgressionStatusName(ProgressionStatus::Fail), "fail");
  EXPECT_EQ(ProgressionStatusNamed("complete"), ProgressionStatus::Complete);
  // The lookup is case-sensitive, and text that matches no status gives nullopt rather than a
  // default.
  EXPECT_EQ(ProgressionStatusNamed("Complete"), std::nullopt);
  EXPECT_EQ(ProgressionStatusNamed(""), std::nullopt);
}

TEST(ProgressionEvent, ALineReadsAsTheDocumentedJson) {
  EXPECT_EQ(ProgressionLine({1700000000, ProgressionStatus::Start, "Mode0Level3"}),
            R"({"time": 1700000000, "status": "start", "name": "Mode0Level3"})");
}

struct NameCase {
  const char* name;
  std::string sent;
  std::string stored;  // what a JSON reader gets back from the line
};

class EventNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(EventNameTest, SurvivesTheLineAsJson) {
  const std::string bounded = BoundedEventName(GetParam().sent, 200);
  const std::string line = ProgressionLine({5, ProgressionStatus::Fail, bounded});
  const auto parsed = nlohmann::json::parse(line);
  EXPECT_EQ(parsed.at("name").get<std::string>(), GetParam().stored) << line;
  EXPECT_EQ(parsed.at("status"), "fail");
  EXPECT_EQ(parsed.at("time"), 5);
  // Events are stored one to a line, so a newline inside a name has to come out escaped.
  EXPECT_EQ(line.find('\n'), std::string::npos);
}

const std::string kLong(250, 'x');
// 199 bytes of ASCII and then a two-byte letter, which would straddle the 200th byte.
const std::string kStraddling = std::string(199, 'a') + "\xC3\xA9" + "tail";

// The straddling name has 199 + 2 + 4 = 205 bytes. A cut at 200 would keep half of the accented
// letter, so it moves back to 199. The lone byte FF is not UTF-8 and reads back as the replacement
// character U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Names, EventNameTest,
    ::testing::Values(NameCase{"Plain", "Mode1Level14", "Mode1Level14"}, NameCase{"Empty", "", ""},
                      NameCase{"QuotesAndBackslashes", R"(say "hi" \ bye)", R"(say "hi" \ bye)"},
                      NameCase{"NewlineAndControl", "a\nb\x01", "a\nb\x01"},
                      NameCase{"Accented", "Niveau \xC3\xA9t\xC3\xA9", "Niveau \xC3\xA9t\xC3\xA9"},
                      NameCase{"CutAt200Bytes", kLong, std::string(200, 'x')},
                      NameCase{"CutBeforeASplitCharacter", kStraddling, std::string(199, 'a')},
                      NameCase{"NotUtf8", "bad\xFF", "bad\xEF\xBF\xBD"}),
    CaseName());

}  // namespace
}  // namespace ringroad
