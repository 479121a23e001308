#include "app/ScriptRunner.h"

#include <cstring>
#include <fstream>
#include <ostream>

namespace ringroad {

ScriptRunner::ScriptRunner(std::filesystem::path file, std::ostream& errors)
    : file_(std::move(file)), errors_(errors) {
  std::ifstream in(file_);
  if (!in) {
    errors_ << file_.string() << ":0: cannot read the script: " << std::strerror(errno) << '\n';
    Finish(2);
    return;
  }
  for (std::string line; std::getline(in, line);) lines_.push_back(std::move(line));
}

ScriptRunner::Step ScriptRunner::Finish(int status) {
  finished_ = true;
  exitStatus_ = status;
  return {0, true, status};
}

ScriptRunner::Step ScriptRunner::Next(Console& console) {
  if (finished_) return {0, true, exitStatus_};
  while (next_ < lines_.size()) {
    const std::size_t lineNumber = ++next_;
    const CommandResult result = console.Execute(lines_[lineNumber - 1]);
    const std::string where = file_.string() + ":" + std::to_string(lineNumber) + ": ";
    switch (result.status) {
      case CommandResult::Status::kOk:
        if (result.framesToRun > 0) return {result.framesToRun, false, 0};
        break;
      case CommandResult::Status::kExpectFailed:
        errors_ << where << result.message << '\n';
        return Finish(1);
      case CommandResult::Status::kError:
        errors_ << where << result.message << '\n';
        return Finish(2);
      case CommandResult::Status::kQuit:
        return Finish(0);
    }
  }
  return Finish(0);
}

}  // namespace ringroad
