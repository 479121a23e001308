#pragma once

#include <filesystem>
#include <string_view>

namespace ringroad {

// The game's key-value store, reached from every scene. Until Open() succeeds (and after Close())
// values live in memory only, so components can be tested without a file.
class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  // Reaches progress.db before it returns when a store is open.
  static void SetInt(std::string_view key, int value);
  static bool HasKey(std::string_view key);
  // Forces everything written so far to persistent storage.
  static void Save();
  // Folds the write-ahead log into the file; the app calls it on scene loads and at exit.
  static void Checkpoint();

  // Replaces the current store with progress.db in dataDir. Throws PrefsError with a line to
  // print when the folder or the file cannot be used; the current store stays then.
  static void Open(const std::filesystem::path& dataDir);
  // Closes the file and starts again with an empty in-memory store.
  static void Close();
};

}  // namespace ringroad
