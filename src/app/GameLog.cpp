/*
 * Copies log lines to stderr and, after KeepIn succeeds, to a file as well. The constructor
 * installs a sink that checks the file handle on each line, so KeepIn can add the file mid-run.
 */
#include "app/GameLog.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"

namespace ringroad {
namespace {

constexpr std::size_t kMaxLineBytes = 2000;

// Flushed at once, so a line survives the game being killed right after it.
void WriteLine(std::FILE* out, const LogLine& line) {
  const std::string text = Printable(line.text, kMaxLineBytes);
  std::fprintf(out, "%s%s\n", line.level == LogLevel::kError ? "error: " : "log: ", text.c_str());
  std::fflush(out);
}

}  // namespace

GameLog::GameLog() {
  Log::SetSink([this](const LogLine& line) {
    WriteLine(stderr, line);
    if (file_) WriteLine(file_, line);
  });
}

GameLog::~GameLog() {
  // The sink holds this object's pointer, so it is removed before the file closes.
  Log::SetSink({});
  if (file_) std::fclose(file_);
}

void GameLog::KeepIn(const std::filesystem::path& dataFolder) {
  if (file_) std::fclose(file_);
  const std::filesystem::path path = dataFolder / kFileName;
  file_ = std::fopen(path.c_str(), "we");
  if (!file_) {
    std::fprintf(stderr, "ringroad: cannot write the log to %s: %s\n",
                 Printable(path.string()).c_str(), std::strerror(errno));
    return;
  }
  // Replays the lines logged before the file was open.
  for (const LogLine& line : Log::Lines()) WriteLine(file_, line);
}

}  // namespace ringroad
