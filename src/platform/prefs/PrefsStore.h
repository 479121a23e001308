#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsDatabase.h"

namespace ringroad {

// The player's progress: reads come from memory, every write reaches progress.db before it
// returns. Single process, single thread.
class PrefsStore {
 public:
  // A store that keeps its values in memory only.
  PrefsStore();
  // Opens progress.db in dataDir, creating the folders as needed. A damaged or foreign file is
  // moved aside with one log line and a fresh store starts. Throws PrefsError when the folder or
  // the file cannot be used.
  explicit PrefsStore(const std::filesystem::path& dataDir);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const;

  // Folds the write-ahead log into the database file and empties it; meant for scene loads.
  void Checkpoint();
  // Under synchronous=NORMAL a completed checkpoint syncs the log before and the file after the
  // copy, so it already is the durable save.
  void Save() { Checkpoint(); }

 private:
  void OpenDatabase();
  void StartFresh(std::string_view reason);
  void Flush();
  void Recover(std::string_view reason);

  std::filesystem::path path_;
  std::unique_ptr<PrefsDatabase> db_;
  PrefsValues values_;
  // Keys whose last value has not reached the file yet (locked or full disk); retried on every
  // write.
  std::set<std::string, std::less<>> unsaved_;
  bool failing_ = false;
};

}  // namespace ringroad
