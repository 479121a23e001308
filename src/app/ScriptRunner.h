#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/Console.h"

namespace ringroad {

// Feeds a scenario file to the console line by line. It stops at the first failed expect (exit
// status 1) or script error (2), reporting FILE:LINE: message. A script that cannot be read, is
// not a file, or breaks a size limit is refused as a whole before any line runs.
class ScriptRunner {
 public:
  static constexpr std::size_t kMaxScriptBytes = 1 << 20;
  // Longer messages are cut, so a huge line never floods the terminal.
  static constexpr std::size_t kMaxMessageBytes = 300;

  struct Step {
    int frames = 0;         // frames to run before asking again
    bool finished = false;  // then exitStatus holds
    int exitStatus = 0;
  };

  ScriptRunner(std::filesystem::path file, std::ostream& errors);
  Step Next(Console& console);

 private:
  Step Finish(int status);
  void Refuse(std::size_t lineNumber, const std::string& message);
  std::string printableFile_;
  std::ostream& errors_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  bool finished_ = false;
  int exitStatus_ = 0;
};

}  // namespace ringroad
