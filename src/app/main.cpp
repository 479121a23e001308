/*
 * Runs the program from command line to exit status. Help and version answer first; then the
 * classes are registered, the content is loaded and the vehicle is resolved against it, and only
 * then is a session opened on the data folder. The session is driven by the bot, by a script
 * without a window, or by the window. Expected failures end as a line on stderr and a status of
 * their own kind.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameLog.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "app/WindowedGame.h"
#include "app/bot/Autoplay.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectTable.h"
#include "platform/core/PrintableText.h"
#include "platform/device/DataFolder.h"
#include "platform/prefs/PrefsError.h"
#include "samples/SampleClasses.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

namespace ringroad {
namespace {

// A content error's reason comes last, after the chain of placements that led to it; a long
// chain is cut in the middle so the reason is still shown.
std::string ContentErrorText(std::string_view what) {
  constexpr std::size_t kHead = 200;
  constexpr std::size_t kTail = 400;
  if (what.size() <= kHead + kTail) return Printable(what, kHead + kTail);
  // Of 1000 bytes the first 200 and the last 400 are kept, and the 400 between them give way to
  // the dots.
  return Printable(what.substr(0, kHead), kHead) + " ... " +
         Printable(what.substr(what.size() - kTail), kTail);
}

// Also the answer to bad content, a missing data folder and a preferences error, not just to a
// wrong option.
constexpr int kUsageError = 2;
// A fault in the game's own code, caught before it could do harm.
constexpr int kInternalError = 70;
// The run ended with progress that never reached the disk (sysexits' I/O error).
constexpr int kProgressUnsaved = 74;

// Lets the script decide how many frames to play between its commands, and answers the script's
// exit status. Each frame is given the same frameSeconds however long it really took, and the
// console's host is told the same value. options.execFile must be set.
int RunHeadless(const CommandLine& options, GameSession& session) {
  ConsoleHost host;
  host.frameSeconds = options.frameSeconds;
  host.print = [](std::string_view text) { std::cout << text << '\n'; };
  Console console(host);
  ScriptRunner script(*options.execFile, std::cerr);
  for (;;) {
    const ScriptRunner::Step step = script.Next(console);
    // The frames are played before the finish is looked at, so those asked for by the last step
    // still run.
    for (int i = 0; i < step.frames; ++i) session.Frame(options.frameSeconds);
    if (step.finished) {
      std::cout.flush();
      return step.exitStatus;
    }
  }
}

int Main(int argc, char** argv) {
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (!parsed.error.empty()) {
    std::cerr << "ringroad: " << parsed.error << '\n';
    return kUsageError;
  }
  CommandLine options = parsed.options;
  if (options.help) {
    std::cout << UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << VersionText() << '\n';
    return 0;
  }
  RegisterGameClasses();
  RegisterSampleClasses();
  const auto contentFolder = FindContentFolder(options.contentDir);
  // The result holds either an error text or the path; past this return it is the path, which
  // std::get relies on below.
  if (auto* error = std::get_if<std::string>(&contentFolder)) {
    std::cerr << "ringroad: " << *error << '\n';
    return kUsageError;
  }
  std::unique_ptr<GameContent> content;
  try {
    // The samples run from the same program; the test course stands as many opponents as asked.
    content = std::make_unique<GameContent>(
        std::get<std::filesystem::path>(contentFolder),
        ContentExtras{SampleSceneFiles(),
                      {{"OpponentSpawner", "count", Value(options.opponents)}}});
  } catch (const ContentError& error) {
    std::cerr << "ringroad: bad content: " << ContentErrorText(error.what()) << '\n';
    return kUsageError;
  }
  // This has to wait for the content, since the number of vehicles is known only from there.
  if (const std::string error =
          ResolveVehicle(options, static_cast<int>(content->vehicles().vehicles.size()));
      !error.empty()) {
    std::cerr << "ringroad: " << error << '\n';
    return kUsageError;
  }
  // Ends before a data folder is looked for, so content can be checked where no progress could be
  // kept.
  if (options.checkContent) {
    std::cout << "content: " << content->sceneCount() << " scenes, " << content->prefabCount()
              << " prefabs and " << content->vehicles().vehicles.size() << " vehicles are good\n";
    return 0;
  }
  const auto dataFolder = options.dataDir ? options.dataDir : DefaultDataFolder();
  if (!dataFolder) {
    std::cerr << "ringroad: cannot tell where to keep progress: set HOME or XDG_DATA_HOME, or "
                 "pass --data-dir DIR\n";
    return kUsageError;
  }
  // Declared ahead of the session and outside the try block, so it outlives the session even when
  // an exception ends it.
  GameLog log;
  try {
    GameSession session(options, *dataFolder, *content);
    log.KeepIn(*dataFolder);
    // Autoplay is asked first, so it wins when headless is set as well.
    const int status = options.autoplay   ? RunAutoplay(options, session, std::cout, std::cerr)
                       : options.headless ? RunHeadless(options, session)
                                          : RunWindowed(options, session);
    const bool saved = session.End();
    // A failed save shows only in a run that otherwise went well: status 0 becomes 74, while a 1
    // stays 1 and keeps the earlier reason.
    return status == 0 && !saved ? kProgressUnsaved : status;
  } catch (const PrefsError& error) {
    std::cerr << "ringroad: " << error.what() << '\n';
    return kUsageError;
  } catch (const DeadReference& error) {
    std::cerr << "ringroad: stopped: " << error.what() << '\n';
    return kInternalError;
  }
}

}  // namespace
}  // namespace ringroad

int main(int argc, char** argv) {
  return ringroad::Main(argc, argv);
}
