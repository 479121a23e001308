#pragma once

#include <cstdio>
#include <filesystem>

namespace ringroad {

// Where the game's log goes in every run, window or not: each line to stderr as it is written,
// and, once the data folder exists, to ringroad.log there, lines from before included.
class GameLog {
 public:
  static constexpr const char* kFileName = "ringroad.log";

  GameLog();
  ~GameLog();
  GameLog(const GameLog&) = delete;
  GameLog& operator=(const GameLog&) = delete;

  // Starts ringroad.log afresh with every line said so far; a file that cannot be written is
  // told on stderr and the run goes on without it.
  void KeepIn(const std::filesystem::path& dataFolder);

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace ringroad
