/*
 * Tests the command line at two levels. The parser is called directly for option values and
 * refusal messages; then the built program is run through a shell, and its exit status and
 * combined output are checked. Scripts, data folders and altered content are written to temporary
 * folders. In these cases the program exits with 0 on success and 2 when arguments, a script, the
 * data folder or the content are refused.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/Console.h"
#include "app/ScriptRunner.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

// Takes the list by value, so putting the program name in front, where `argv[0]` belongs, leaves
// the caller's table unchanged.
ParsedCommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "ringroad");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
  const ParsedCommandLine parsed = Parse({"--headless", "--exec", "a.scenario", "--data-dir",
                                          "/tmp/d", "--seed", "42", "--dt", "0.02"});
  // Stops here on a refusal, since the option values would then mean little.
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_EQ(parsed.options.execFile, "a.scenario");
  EXPECT_EQ(parsed.options.dataDir, "/tmp/d");
  EXPECT_EQ(parsed.options.seed, 42u);
  EXPECT_FLOAT_EQ(parsed.options.frameSeconds, 0.02f);
  EXPECT_FALSE(parsed.options.offline);
  EXPECT_TRUE(Parse({"--offline"}).options.offline);
  // These options depend on each other: `--autoplay` needs `--headless`, its mode 1 needs
  // `--play-for`, and `--knock-outs` goes with `--play-for`. Dropping one turns the line into a
  // refusal.
  const CommandLine roam =
      Parse({"--headless", "--autoplay", "--mode", "1", "--play-for", "300", "--knock-outs", "5"})
          .options;
  EXPECT_EQ(roam.playFor, 300.0f);
  EXPECT_EQ(roam.knockOutGoal, 5);
  EXPECT_EQ(Parse({"--headless", "--autoplay", "--levels", "200"}).options.levelRun, 200);
}

// Contradicting pairs such as `--mode 1` and `--level 5` appear in both orders, because the same
// message must come out whichever option is read first. Values are tried on both sides of a range
// where it has two ends: `--dt` refuses 0 and also 2.
TEST(CommandLineTest, RefusesBadArgumentsWithAReason) {
  const struct {
    std::vector<const char*> args;
    // Part of the expected message, not all of it; the check is a substring search.
    const char* error;
  } cases[] = {
      {{"--fly"}, "unknown option --fly"},
      {{"--headless"}, "--headless needs --exec FILE"},
      {{"--exec"}, "--exec needs a value"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--seed", "12x"}, "--seed needs a whole number"},
      {{"--dt", "0"}, "--dt needs seconds above 0"},
      {{"--dt", "2"}, "--dt needs seconds above 0"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--ads", "delay -1"}, "--ads \"delay -1\": ads delay takes seconds from 0 to 60"},
      {{"--ads", "length 1e9"}, "ads length takes seconds from 0 to 120, not 1e9"},
      {{"--ads", "video nofill"}, "unknown ad format video"},
      {{"--ads"}, "--ads needs a value"},
      {{"--headless", "--exec", "a", "--windowed", "800x600"},
       "--headless and --windowed contradict each other"},
      {{"--windowed", "800x600", "--headless", "--exec", "a"},
       "--headless and --windowed contradict each other"},
      {{"--headless", "--exec", "a", "--no-vsync"}, "--headless and --no-vsync contradict"},
      {{"--mode", "1", "--level", "5"}, "--mode 1 and --level 5 contradict each other"},
      {{"--level", "5", "--mode", "1"}, "--mode 1 and --level 5 contradict each other"},
      {{"--showcase", "--course", "test"}, "--showcase and --course test contradict"},
      {{"--course", "test", "--showcase"}, "--showcase and --course test contradict"},
      {{"--showcase", "--level", "2"}, "--showcase and --level contradict"},
      {{"--check-content", "--exec", "a"}, "--check-content and --exec contradict"},
      {{"--vehicle", "3"}, "--mode and --vehicle go with --level N"},
      {{"--headless", "--autoplay", "--exec", "a"}, "--autoplay and --exec contradict each other"},
      {{"--autoplay", "--level", "2"}, "--autoplay needs --headless"},
      {{"--headless", "--autoplay", "--mode", "1"}, "--autoplay --mode 1 needs --play-for SECONDS"},
      {{"--headless", "--autoplay", "--mode", "1", "--play-for", "0.5"},
       "--play-for needs seconds of game time from 1 to 3600, not 0.5"},
      {{"--headless", "--autoplay", "--level", "2", "--play-for", "60"},
       "--play-for and --level contradict"},
      {{"--headless", "--autoplay", "--mode", "1", "--play-for", "60", "--levels", "3"},
       "--levels and --mode 1 contradict"},
      {{"--headless", "--autoplay", "--levels", "0"},
       "--levels needs a whole number from 1 to 1000"},
      {{"--headless", "--autoplay", "--level", "1", "--knock-outs", "3"},
       "--knock-outs goes with --play-for"},
      {{"--headless", "--exec", "a", "--levels", "5"}, "--levels go with --autoplay"},
      {{"--headless", "--autoplay", "--showcase"}, "--autoplay and --showcase contradict"},
      {{"--headless", "--autoplay", "--check-content"},
       "--autoplay and --check-content contradict"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_NE(Parse(c.args).error.find(c.error), std::string::npos) << Parse(c.args).error;
  }
}

// The program itself: exit statuses and messages as a shell sees them.
struct Outcome {
  // The program's own exit code, or -1 when it did not exit normally, for example when a signal
  // ended it.
  int status;
  std::string output;
};

// The arguments go through the shell unquoted, so spaces separate them and a path with a space in
// it would split. Errors are redirected into the same pipe, so `output` holds both streams.
Outcome RunProgram(const std::string& arguments) {
  const std::string command = std::string(RINGROAD_PROGRAM) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  // A line longer than 511 characters arrives in several pieces, which the appending joins again.
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  // `pclose` waits for the program and returns a wait status, not the exit code, so it has to be
  // unpacked: an exit code of 2 comes back as 2 only through `WEXITSTATUS`.
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(ProgramTest, ExitStatusesTellWhatHappened) {
  const TempDir temp;
  const std::string folder = temp.path().string();
  WriteFile(temp.path() / "ok.scenario", "frames 1\nexpect scene 0\n");
  // A plain file in the middle of a path: `blocker/data` can't be created as a data folder,
  // whatever rights the test runs with.
  WriteFile(temp.path() / "blocker", "a file where a folder should be");
  // One byte over the limit, the smallest script that must be refused for its size.
  std::ofstream(folder + "/huge.scenario") << std::string(ScriptRunner::kMaxScriptBytes + 1, '#');
  std::ofstream(folder + "/long-line.scenario")
      << "frames 1\n# " << std::string(Console::kMaxLineBytes, 'x') << "\n";
  // The script does the checking itself: a failed `expect` would change the exit status, so 0
  // means that the run began offline and that `net online` ended it.
  WriteFile(
      temp.path() / "offline.scenario",
      "expect Device.networkReachable false\nnet online\nexpect Device.networkReachable true\n");
  // Holds a raw escape byte that a terminal would act on. The message must print it as the visible
  // text \x1b.
  std::ofstream(folder + "/raw-bytes.scenario") << "\x1b[31mteleport\n";
  // 3000 bytes stay under the line limit, so the word gets as far as the command lookup. The last
  // two cases expect the message to begin with the word and to end it with an ellipsis instead of
  // all 3000 letters.
  std::ofstream(folder + "/long-word.scenario") << std::string(3000, 'w') << "\n";
  const std::string data = " --data-dir " + folder + "/data";
  const struct {
    std::string arguments;
    int status;
    const char* output;
  } cases[] = {
      {"--version", 0, "ringroad 0.1.0"},
      {"--help", 0, "Usage: ringroad"},
      {"--help", 0, "  70  "},
      {"--headless --offline --exec " + folder + "/offline.scenario" + data, 0, ""},
      {"--level 0 --vehicle -1" + data, 2, "--vehicle needs a whole number from 0 to 28, not -1"},
      {"--level 0 --vehicle 29" + data, 2, "--vehicle needs a whole number from 0 to 28, not 29"},
      {"--level 0 --vehicle two" + data, 2, "--vehicle needs a whole number from 0 to 28, not two"},
      {"--bogus", 2, "unknown option --bogus"},
      {"--headless --exec " + folder + "/ok.scenario --data-dir " + folder + "/data", 0, ""},
      {"--headless --exec " + folder + "/missing.scenario --data-dir " + folder + "/data", 2,
       "missing.scenario:0: cannot read the script"},
      {"--headless --exec " + folder + "/ok.scenario --data-dir " + folder + "/blocker/data", 2,
       "ringroad: "},
      {"--headless --exec " + folder + data, 2, ":0: cannot read the script: it is a folder"},
      {"--headless --exec /dev/zero" + data, 2,
       "/dev/zero:0: cannot read the script: it is not a regular file"},
      {"--headless --exec /proc/self/mem" + data, 2, "/proc/self/mem:0: cannot read the script: "},
      {"--headless --exec " + folder + "/huge.scenario" + data, 2,
       "huge.scenario:0: the script is larger than 1024 KiB"},
      {"--headless --exec " + folder + "/long-line.scenario" + data, 2,
       "long-line.scenario:2: the line is longer than 4096 bytes: # xxx"},
      {"--headless --exec " + folder + "/raw-bytes.scenario" + data, 2,
       "raw-bytes.scenario:1: unknown command \\x1b[31mteleport\n"},
      {"--headless --exec " + folder + "/long-word.scenario" + data, 2, "unknown command www"},
      {"--headless --exec " + folder + "/long-word.scenario" + data, 2, "www\u2026\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome outcome = RunProgram(c.arguments);
    // The output is attached to the failure, since a wrong status alone says little about what the
    // program did.
    EXPECT_EQ(outcome.status, c.status) << outcome.output;
    EXPECT_NE(outcome.output.find(c.output), std::string::npos) << outcome.output;
  }
}

TEST(ProgramTest, AStoreMovedAsideAtStartUpIsToldOnStderrInTheLogFileAndToTheScript) {
  const TempDir temp;
  const std::string folder = temp.path().string();
  // An output stream doesn't create folders, so the data folder must exist before the store is
  // planted in it.
  std::filesystem::create_directories(folder + "/data");
  // Filler in place of a real store, so that start-up finds it corrupt and moves it aside.
  std::ofstream(folder + "/data/progress.db") << std::string(4096, 'z');
  // Covers the script's side: the run exits with 0 only if the script can find the message in the
  // log.
  std::ofstream(folder + "/seen.scenario") << "expect log moved corrupt\n";

  const Outcome outcome =
      RunProgram("--headless --exec " + folder + "/seen.scenario --data-dir " + folder + "/data");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("error: progress store: moved corrupt"), std::string::npos)
      << outcome.output;
  // Read after the program has ended, so the log file is complete.
  std::ifstream logFile(folder + "/data/ringroad.log");
  const std::string logged{std::istreambuf_iterator<char>(logFile), {}};
  EXPECT_NE(logged.find("error: progress store: moved corrupt"), std::string::npos) << logged;
}

// A copy of the game's content with one file replaced.
std::filesystem::path ContentWith(const TempDir& temp, const std::string& file,
                                  const std::string& text) {
  // The whole tree is copied so that the replaced file is the only difference, and the source
  // content is never written to. The copy lives inside `temp`, which must outlast its use.
  const std::filesystem::path copy = temp.path() / "content";
  std::filesystem::copy(RINGROAD_SOURCE_CONTENT_DIR, copy,
                        std::filesystem::copy_options::recursive);
  WriteFile(copy / file, text);
  return copy;
}

TEST(ProgramTest, BadContentStopsTheGameBeforeAnySceneRuns) {
  // The unchanged content has to pass first; otherwise the refusals below would prove nothing
  // about the altered files.
  EXPECT_EQ(RunProgram("--check-content").status, 0);
  const std::string vehicles =
      ReadFile(std::filesystem::path(RINGROAD_SOURCE_CONTENT_DIR) / "vehicles.json");
  // Changes the first match only, in a copy of the text. The text to replace must be present: a
  // failed search gives `npos`, and `replace` then throws.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = vehicles;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // The 8 is the length of the key with its quotes, colon and space, so `mass` is the offset where
  // the value begins.
  const std::size_t mass = vehicles.find("\"mass\": ") + 8;
  // The value runs up to the next comma or closing brace: from "mass": 12, it takes 12. Reading it
  // from the file keeps the test working when the vehicle's mass is changed.
  const std::string massValue = vehicles.substr(mass, vehicles.find_first_of(",}", mass) - mass);
  const struct {
    const char* name;
    std::string file;
    std::string text;
    // Text that must appear in the message, so that it leads to the file or the field at fault.
    // 1e400 is beyond the range of a double, and there only the file name is expected.
    std::string says;
  } cases[] = {
      {"bad type", "vehicles.json", replaced("\"mass\": " + massValue, "\"mass\": \"heavy\""),
       "mass"},
      {"negative mass", "vehicles.json", replaced("\"mass\": " + massValue, "\"mass\": -5"),
       "mass"},
      {"huge number", "vehicles.json", replaced("\"mass\": " + massValue, "\"mass\": 1e400"),
       "vehicles.json"},
      {"truncated", "vehicles.json", vehicles.substr(0, vehicles.size() / 2), "vehicles.json:"},
      {"misspelt operation", "prefabs/panel-button.json",
       R"({"name": "B", "components": [{"class": "Button", "onClick": [{"target": "B", "operation": "Clik"}]}]})",
       "panel-button.json: /components/0/onClick/0/operation"},
      {"fault deep in the placements", "prefabs/coin.json", R"({"name": "Coin", "scale": 0})",
       "coin.json: /scale: expected numbers above 0 up to 10000, not 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir temp;
    const std::filesystem::path content = ContentWith(temp, c.file, c.text);
    // The second run names a script that doesn't exist, which would also end with status 2.
    // Getting the bad content message instead shows that content is checked before the script is
    // read.
    for (const std::string& run :
         {std::string("--check-content"), "--headless --exec " + (temp.path() / "none").string()}) {
      const Outcome outcome = RunProgram(run + " --content-dir " + content.string() +
                                         " --data-dir " + (temp.path() / "data").string());
      EXPECT_EQ(outcome.status, 2) << outcome.output;
      EXPECT_NE(outcome.output.find("ringroad: bad content: "), std::string::npos)
          << outcome.output;
      EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
    }
  }
  // A folder with no content in it must be refused as well.
  const TempDir empty;
  EXPECT_EQ(RunProgram("--check-content --content-dir " + empty.path().string()).status, 2);
}

TEST(ProgramTest, TheTestCourseTakesItsOpponentCount) {
  const TempDir temp;
  // The script counts the drivers after two frames, so an exit status of 0 means that all 20
  // opponents were really made.
  WriteFile(temp.path() / "course.scenario", "frames 2\nexpect count AiDriver 20\nrun 2\n");
  const Outcome outcome = RunProgram("--headless --course test --opponents 20 --exec " +
                                     (temp.path() / "course.scenario").string() + " --data-dir " +
                                     (temp.path() / "data").string());
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  // A count above what the option accepts is refused with the same status as other bad arguments.
  EXPECT_EQ(RunProgram("--opponents 101").status, 2);
}

}  // namespace
}  // namespace ringroad
