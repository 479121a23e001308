#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsSaver.h"

namespace ringroad {

// The player's progress: reads come from memory, every write reaches progress.db before it
// returns and is made durable on the saver's thread within moments. When the disk refuses (full,
// failing, read-only, the folder gone), the values stay in memory, the problem is logged once and
// the store keeps trying until everything is saved. Single process; called from one thread.
class PrefsStore {
 public:
  // A store that keeps its values in memory only.
  PrefsStore();
  // Opens progress.db in dataDir, creating the folders as needed. A damaged or foreign file is
  // moved aside with one log line and a fresh store starts; a file that can be read but not
  // written (a full disk) is played from memory until it can be. Throws PrefsError when the
  // folder or the file cannot be used at all.
  explicit PrefsStore(const std::filesystem::path& dataDir);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const;

  // Writes made between the two reach the file in one transaction when the outermost group ends,
  // so they survive a cut together or not at all.
  void BeginGroup();
  void EndGroup();

  // Folds the write-ahead log into the database file and empties it; meant for scene loads. It
  // also retries whatever could not be saved.
  void Checkpoint();
  // Under synchronous=NORMAL a completed checkpoint syncs the log before and the file after the
  // copy, so it already is the durable save.
  void Save() { Checkpoint(); }
  // Tries again to save what could not be saved: each call while another connection holds the
  // file for a moment, at most once a second after a failure; nearly free otherwise.
  void Retry();
  // Blocks until everything written so far is durable; false when some of it is not.
  bool WaitUntilDurable();

  // Why progress cannot be saved at the moment; empty while it can.
  const std::string& problem() const { return problem_; }
  // Values changed this run that have not reached the file.
  std::size_t unsavedCount() const { return unsaved_.size(); }

 private:
  void OpenDatabase();
  void Connect();
  bool Reconnect();
  void LoseFile();
  void StartFresh(std::string_view reason);
  void Flush();
  bool StillPatientWithLock();
  void Recover(std::string_view reason);
  void Trouble(std::string_view reason);
  void CheckSaver();

  std::filesystem::path path_;
  std::unique_ptr<PrefsDatabase> db_;
  // Declared after the connection it serves, so it stops first.
  std::unique_ptr<PrefsSaver> saver_;
  PrefsValues values_;
  // Keys whose last value has not reached the file yet (locked or full disk).
  std::set<std::string, std::less<>> unsaved_;
  int groupDepth_ = 0;
  std::string problem_;
  bool troubleLogged_ = false;
  bool recoveryLogged_ = false;
  std::chrono::steady_clock::time_point lastRetry_;
  // When writes began to meet a lock held by another connection; empty while they do not.
  std::optional<std::chrono::steady_clock::time_point> lockedSince_;
};

}  // namespace ringroad
