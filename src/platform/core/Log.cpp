/*
 * Keeps log lines in one process-wide state, appending each line before handing the stored copy to
 * the sink, if one is set.
 */
#include "platform/core/Log.h"

namespace ringroad {
namespace {

struct LogState {
  std::vector<LogLine> lines;
  std::function<void(const LogLine&)> sink;
};

// Built on first use, so code running during static initialisation can log too.
LogState& State() {
  static LogState state;
  return state;
}

void Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  state.lines.push_back({level, std::string(text)});
  if (state.sink) state.sink(state.lines.back());
}

}  // namespace

void Log::Info(std::string_view text) {
  Write(LogLevel::kInfo, text);
}
void Log::Error(std::string_view text) {
  Write(LogLevel::kError, text);
}
const std::vector<LogLine>& Log::Lines() {
  return State().lines;
}
void Log::Clear() {
  State().lines.clear();
}
void Log::SetSink(std::function<void(const LogLine&)> sink) {
  State().sink = std::move(sink);
}

}  // namespace ringroad
