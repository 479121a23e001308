#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace ringroad {

// Makes the store's writes durable without holding up a frame. A checkpoint syncs the log and the
// file, which costs whatever the disk takes to flush (milliseconds on a phone's flash, tens of
// them on a busy disk), so a thread with a connection of its own runs it as soon as a write has
// committed; the game's thread only signals it.
class PrefsSaver {
 public:
  explicit PrefsSaver(std::filesystem::path path);
  // Finishes the checkpoint under way, then stops.
  ~PrefsSaver();
  PrefsSaver(const PrefsSaver&) = delete;
  PrefsSaver& operator=(const PrefsSaver&) = delete;

  // Asks for everything committed so far to be made durable.
  void Request();
  // Blocks until every request made so far has been tried once; true when all are durable.
  bool WaitUntilDurable();
  // Why the last attempt failed; empty while everything asked for is durable.
  std::string failure() const;
  // The file was removed or replaced under the game, so the connections write into nothing.
  bool fileGone() const;

  // Runs a checkpoint of the game's own connection, never at the same time as this thread's.
  template <class Checkpoint>
  void Exclusively(Checkpoint checkpoint) {
    const std::lock_guard<std::mutex> lock(checkpointing_);
    checkpoint();
  }

 private:
  void Run();
  // One durability point; returns the reason it failed, or nothing.
  std::string MakeDurable();
  // The same, tried again for a moment while another connection's read holds part of the log.
  std::string MakeDurableOnceReadersLetGo();
  bool SameFileAsOpened() const;

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  dev_t device_ = 0;
  ino_t inode_ = 0;

  std::mutex checkpointing_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t requested_ = 0;
  std::uint64_t tried_ = 0;
  std::string failure_;
  bool gone_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace ringroad
