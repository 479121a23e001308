#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ringroad {

// The game's key-value store, reached from every scene. Until Open() succeeds (and after Close())
// values live in memory only, so components can be tested without a file.
class PlayerPrefs {
 public:
  // While one lives, writes are held back and reach progress.db together when the outermost ends,
  // so a power cut keeps all of them or none (a level's unlock with its reward).
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
  };

  static int GetInt(std::string_view key, int defaultValue = 0);
  // Reaches progress.db before it returns when a store is open (or at the end of a Transaction),
  // and the disk moments later.
  static void SetInt(std::string_view key, int value);
  static bool HasKey(std::string_view key);
  // Forces everything written so far to persistent storage.
  static void Save();
  // Folds the write-ahead log into the file; the app calls it on scene loads and at exit.
  static void Checkpoint();
  // Tries again to save what the disk refused; cheap enough to call every frame.
  static void Retry();
  // Blocks until everything written so far is on the disk; false when some of it cannot be.
  static bool WaitUntilDurable();
  // Why progress cannot be saved right now, ready to show; empty while it can.
  static std::string SaveProblem();
  // Values changed this run that have not reached progress.db.
  static std::size_t UnsavedCount();

  // Replaces the current store with progress.db in dataDir. Throws PrefsError with a line to
  // print when the folder or the file cannot be used; the current store stays then.
  static void Open(const std::filesystem::path& dataDir);
  // Closes the file and starts again with an empty in-memory store.
  static void Close();
};

}  // namespace ringroad
