/*
 * Drives the static Analytics log against a temporary folder and reads back the JSON lines it
 * appends, the events it keeps in memory and the errors it logs. The log and the Log lines outlive
 * a test, so the fixture closes the one and clears the other before opening a folder of its own.
 * Events sent before Initialize are held and written by it in order, while eventCount and
 * EventsSince work from memory and need no Initialize. The last test takes the same path by name
 * through ClassRegistry.
 */
#include "platform/analytics/Analytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsClasses.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Log.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> FileLines(const std::filesystem::path& file) {
  std::istringstream in(ReadFile(file));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Whole seconds since the Unix epoch, the unit of an event's time, so that a test can bracket the
// stamp between two readings.
std::int64_t Now() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::vector<std::string> Names(const std::vector<ProgressionEvent>& events) {
  std::vector<std::string> names;
  for (const auto& event : events) names.push_back(event.name);
  return names;
}

// Leaves out the other levels, so that a test can count failures whatever else was logged.
std::vector<std::string> ErrorLines() {
  std::vector<std::string> errors;
  for (const LogLine& line : Log::Lines()) {
    if (line.level == LogLevel::kError) errors.push_back(line.text);
  }
  return errors;
}

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is static, so whatever an earlier test left in it has to go before Open points it at
    // this test's folder.
    Analytics::Close();
    Log::Clear();
    Analytics::Open(temp.path());
  }
  // Runs before temp is destroyed, so the log is closed while its folder still exists.
  void TearDown() override { Analytics::Close(); }

  std::filesystem::path file() const { return temp.path() / "analytics.jsonl"; }

  TempDir temp;
};

TEST_F(AnalyticsTest, AppendsOneJsonLinePerEventOnceInitialised) {
  Analytics::Initialize();
  const std::int64_t before = Now();
  Analytics::SendProgression(ProgressionStatus::Start, "Mode0Level3");
  Analytics::SendProgression(ProgressionStatus::Complete, "Mode0Level3");
  const std::int64_t after = Now();

  const auto lines = FileLines(file());
  ASSERT_EQ(lines.size(), 2u);
  const auto first = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(first.at("status"), "start");
  EXPECT_EQ(first.at("name"), "Mode0Level3");
  EXPECT_GE(first.at("time").get<std::int64_t>(), before);
  EXPECT_LE(first.at("time").get<std::int64_t>(), after);
  EXPECT_EQ(nlohmann::json::parse(lines[1]).at("status"), "complete");
  EXPECT_EQ(Analytics::eventCount(), 2u);
}

TEST_F(AnalyticsTest, HoldsEventsInOrderUntilInitialisedAndInitialisesOnce) {
  Analytics::SendProgression(ProgressionStatus::Start, "Mode0Level1");
  Analytics::SendProgression(ProgressionStatus::Fail, "Mode0Level1");
  // Sending alone must not create the file, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(file()));

  Analytics::Initialize();
  // Neither this repeat nor the one after the next event may write the held events again: three
  // sends make three lines.
  Analytics::Initialize();
  Analytics::SendProgression(ProgressionStatus::Start, "Mode0Level2");
  Analytics::Initialize();

  const auto lines = FileLines(file());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[0], HasSubstr(R"("status": "start", "name": "Mode0Level1")"));
  EXPECT_THAT(lines[1], HasSubstr(R"("status": "fail", "name": "Mode0Level1")"));
  EXPECT_THAT(lines[2], HasSubstr(R"("status": "start", "name": "Mode0Level2")"));
  EXPECT_TRUE(Analytics::initialized());
}

TEST_F(AnalyticsTest, AddsToWhatEarlierRunsWrote) {
  // The seeded line ends in a newline, so the appended event starts a line of its own. Opening the
  // file without appending would lose this line and leave a count of 1.
  WriteFile(file(), "{\"time\": 1, \"status\": \"start\", \"name\": \"earlier\"}\n");
  Analytics::Initialize();
  Analytics::SendProgression(ProgressionStatus::Start, "later");
  const auto lines = FileLines(file());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[1], HasSubstr("later"));
}

TEST_F(AnalyticsTest, AVanishedFolderCostsOneWarningAndTheGameGoesOn) {
  Analytics::Initialize();
  // The folder goes after Initialize, so it is the sends that fail. One error covers both, and
  // both events still count.
  std::filesystem::remove_all(temp.path());
  Analytics::SendProgression(ProgressionStatus::Start, "Mode0Level0");
  Analytics::SendProgression(ProgressionStatus::Fail, "Mode0Level0");

  const auto errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("analytics: could not write to " + file().string()));
  EXPECT_THAT(errors[0], HasSubstr("No such file or directory"));
  EXPECT_EQ(Analytics::eventCount(), 2u);

  // Once the folder is back, the next send creates the file again. It holds that one event: the
  // two that failed are not written later.
  std::filesystem::create_directories(temp.path());
  Analytics::SendProgression(ProgressionStatus::Start, "Mode0Level1");
  EXPECT_EQ(FileLines(file()).size(), 1u);
  EXPECT_THAT(Log::Lines().back().text, HasSubstr("writing to " + file().string() + " again"));
}

TEST_F(AnalyticsTest, AFullDiskCostsOneWarning) {
  // On Linux /dev/full can be opened but fails writes with ENOSPC, so the failure has to be caught
  // when writing, not when opening.
  std::filesystem::create_symlink("/dev/full", file());
  Analytics::Initialize();
  Analytics::SendProgression(ProgressionStatus::Start, "Mode0Level0");
  Analytics::SendProgression(ProgressionStatus::Complete, "Mode0Level0");
  EXPECT_THAT(ErrorLines(), ElementsAre(HasSubstr("No space left on device")));
}

TEST_F(AnalyticsTest, KeepsTheNewestEventsInMemory) {
  // Three more than are kept, so L0, L1 and L2 drop out and L3 becomes the oldest.
  const std::size_t sent = Analytics::kKeptEvents + 3;
  for (std::size_t i = 0; i < sent; ++i) {
    Analytics::SendProgression(ProgressionStatus::Start, "L" + std::to_string(i));
  }
  EXPECT_EQ(Analytics::eventCount(), sent);
  // The argument is a running event number, not a position in the kept list. 0 reaches back past
  // the dropped events and gives what is left, sent - 2 gives the last two, and a number at or
  // beyond the count gives an empty list.
  const auto kept = Analytics::EventsSince(0);
  ASSERT_EQ(kept.size(), Analytics::kKeptEvents);
  EXPECT_EQ(kept.front().name, "L3");
  EXPECT_THAT(Names(Analytics::EventsSince(sent - 2)),
              ElementsAre("L" + std::to_string(sent - 2), "L" + std::to_string(sent - 1)));
  EXPECT_TRUE(Analytics::EventsSince(sent).empty());
  EXPECT_TRUE(Analytics::EventsSince(sent + 10).empty());
}

TEST_F(AnalyticsTest, CutsLongNames) {
  Analytics::SendProgression(ProgressionStatus::Start, std::string(300, 'n'));
  EXPECT_EQ(Analytics::EventsSince(0).at(0).name.size(), Analytics::kMaxNameBytes);
}

TEST_F(AnalyticsTest, WithoutAFolderEventsStayInMemory) {
  // Undoes the Open in SetUp, so that Initialize finds no folder. That is a normal state: the
  // event is counted and no error is logged.
  Analytics::Close();
  Analytics::Initialize();
  Analytics::SendProgression(ProgressionStatus::Start, "Mode0Level0");
  EXPECT_EQ(Analytics::eventCount(), 1u);
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(AnalyticsTest, ScriptsReachInitializeAndTheEventCount) {
  RegisterAnalyticsClasses();
  const ClassInfo* info = ClassRegistry::Instance().Find("Analytics");
  ASSERT_NE(info, nullptr);
  const MethodInfo* initialize = info->FindMethod("Initialize");
  ASSERT_NE(initialize, nullptr);
  EXPECT_TRUE(initialize->isStatic);
  const MethodInfo* send = info->FindMethod("SendProgression");
  ASSERT_NE(send, nullptr);
  // CallOperation returns a Value when the call went through and a string when it was refused.
  // This event is sent before Initialize, so it is the call below that writes it.
  ASSERT_TRUE(std::holds_alternative<Value>(
      CallOperation(*info, *send, nullptr, {Value("complete"), Value("Mode0Level5")})));
  ASSERT_TRUE(std::holds_alternative<Value>(CallOperation(*info, *initialize, nullptr, {})));

  const FieldInfo* count = info->FindField("eventCount");
  ASSERT_NE(count, nullptr);
  // Without a setter, scripts can read the count but not change it.
  EXPECT_FALSE(count->set);
  EXPECT_EQ(*count->get(nullptr).As<int>(), 1);
  EXPECT_THAT(FileLines(file()),
              ElementsAre(HasSubstr(R"("status": "complete", "name": "Mode0Level5")")));
  // "won" is not the name of a status, so the call is refused with a message instead of recording
  // an event.
  EXPECT_TRUE(std::holds_alternative<std::string>(
      CallOperation(*info, *send, nullptr, {Value("won"), Value("Mode0Level5")})));
}

}  // namespace
}  // namespace ringroad
