#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ringroad {

enum class LogLevel { kInfo, kError };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's log: short fixed lines kept in memory so scripts and tests can check what was said,
// and echoed to an optional sink (the terminal in headless runs).
class Log {
 public:
  static void Info(std::string_view text);
  static void Error(std::string_view text);

  // Lines written since start-up or the last Clear().
  static const std::vector<LogLine>& Lines();
  static void Clear();

  // Where lines are echoed as they are written; an empty function echoes nothing.
  static void SetSink(std::function<void(const LogLine&)> sink);
};

}  // namespace ringroad
