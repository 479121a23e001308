#include "platform/prefs/PrefsStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/prefs/MoveAside.h"
#include "platform/prefs/PrefsError.h"
#include "platform/prefs/SqliteError.h"

namespace ringroad {

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(const std::filesystem::path& dataDir) : path_(dataDir / "progress.db") {
  std::error_code created;
  std::filesystem::create_directories(dataDir, created);
  if (created) {
    throw PrefsError("progress store: cannot create data folder " + dataDir.string() + ": " +
                     created.message());
  }
  if (access(dataDir.c_str(), W_OK | X_OK) != 0) {
    throw PrefsError("progress store: cannot write to data folder " + dataDir.string() + ": " +
                     std::strerror(errno));
  }
  try {
    OpenDatabase();
  } catch (const std::exception& error) {
    throw PrefsError("progress store: cannot open " + path_.string() + ": " + error.what());
  }
}

PrefsStore::~PrefsStore() = default;

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  const auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

void PrefsStore::SetInt(std::string_view key, int value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(key, value);
  } else {
    found->second = value;
  }
  if (!db_) return;
  unsaved_.emplace(key);
  Flush();
}

bool PrefsStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

void PrefsStore::Checkpoint() {
  Flush();
  if (!db_) return;
  try {
    db_->Checkpoint();
  } catch (const SqliteError& error) {
    if (error.damaged()) {
      Recover(error.what());
    } else {
      Log::Error("progress store: could not checkpoint " + path_.string() + " (" + error.what() +
                 ")");
    }
  }
}

void PrefsStore::OpenDatabase() {
  try {
    db_ = std::make_unique<PrefsDatabase>(path_);
    values_ = db_->ReadAll();
  } catch (const SqliteError& error) {
    if (!error.damaged()) throw;
    StartFresh(error.what());
  }
}

void PrefsStore::StartFresh(std::string_view reason) {
  db_.reset();
  const std::filesystem::path aside = MoveAside(path_);
  Log::Error("progress store: moved corrupt " + path_.string() + " aside to " + aside.string() +
             " (" + std::string(reason) + "); starting a fresh store");
  db_ = std::make_unique<PrefsDatabase>(path_);
  for (const auto& [key, value] : values_) db_->Write(key, value);
  unsaved_.clear();
}

void PrefsStore::Flush() {
  try {
    while (db_ && !unsaved_.empty()) {
      const auto key = unsaved_.begin();
      db_->Write(*key, values_.find(*key)->second);
      unsaved_.erase(key);
    }
  } catch (const SqliteError& error) {
    if (error.damaged()) {
      Recover(error.what());
    } else if (!failing_) {
      failing_ = true;
      Log::Error("progress store: could not write to " + path_.string() + " (" + error.what() +
                 "); keeping changes in memory until it can");
    }
    return;
  }
  if (failing_) {
    failing_ = false;
    Log::Info("progress store: writing to " + path_.string() + " again");
  }
}

// Nothing this run has seen is lost: the fresh file gets every value held in memory.
void PrefsStore::Recover(std::string_view reason) {
  try {
    StartFresh(reason);
  } catch (const std::exception& error) {
    db_.reset();
    Log::Error("progress store: cannot start a fresh " + path_.string() + " (" + error.what() +
               "); keeping progress in memory only");
  }
}

}  // namespace ringroad
