#include "platform/prefs/PrefsStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/prefs/MoveAside.h"
#include "platform/prefs/PrefsError.h"
#include "platform/prefs/SqliteError.h"

namespace ringroad {
namespace {

constexpr auto kRetryInterval = std::chrono::seconds(1);
// The saver's checkpoint, or a loaded machine's scheduler, can hold the file past the short busy
// wait; only a lock that lingers past this is a failure worth telling the player.
constexpr auto kLockPatience = std::chrono::seconds(1);

}  // namespace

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
  } catch (const SqliteError& cannotWrite) {
    saver_.reset();
    db_.reset();
    // A full disk must not keep the player from playing what the file already holds.
    try {
      values_ = PrefsDatabase::ReadWithoutWriting(path_);
    } catch (const std::exception&) {
      throw PrefsError("progress store: cannot open " + path_.string() + ": " + cannotWrite.what());
    }
    Trouble(cannotWrite.what());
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
  if (path_.empty()) return;
  unsaved_.emplace(key);
  if (groupDepth_ == 0) Flush();
}

bool PrefsStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

void PrefsStore::BeginGroup() {
  ++groupDepth_;
}

void PrefsStore::EndGroup() {
  if (groupDepth_ > 0 && --groupDepth_ == 0) Flush();
}

void PrefsStore::Checkpoint() {
  if (path_.empty()) return;
  CheckSaver();
  if (!db_ && !Reconnect()) return;
  Flush();
  if (!db_) return;
  try {
    saver_->Exclusively([this] { db_->Checkpoint(); });
  } catch (const SqliteError& error) {
    if (error.damaged()) {
      Recover(error.what());
    } else {
      Trouble(error.what());
    }
    return;
  }
  // The saver confirms the checkpoint in its own time, which clears an earlier failure of its.
  saver_->Request();
}

void PrefsStore::Retry() {
  if (path_.empty()) return;
  CheckSaver();
  if (db_ && unsaved_.empty()) return;
  if (problem_.empty()) {
    Flush();
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  if (now - lastRetry_ < kRetryInterval) return;
  lastRetry_ = now;
  if (!db_ && !Reconnect()) return;
  Flush();
}

bool PrefsStore::WaitUntilDurable() {
  if (path_.empty()) return true;
  Flush();
  if (!db_ || !unsaved_.empty()) return false;
  const bool durable = saver_->WaitUntilDurable();
  CheckSaver();
  return durable;
}

void PrefsStore::OpenDatabase() {
  try {
    Connect();
    values_ = db_->ReadAll();
  } catch (const SqliteError& error) {
    if (!error.damaged()) throw;
    StartFresh(error.what());
  }
}

void PrefsStore::Connect() {
  saver_.reset();
  db_.reset();
  db_ = std::make_unique<PrefsDatabase>(path_);
  saver_ = std::make_unique<PrefsSaver>(path_);
}

// Values read at start or kept since stay the truth of this run: the file only receives them.
bool PrefsStore::Reconnect() {
  try {
    // A data folder removed under the game is made again, so nothing of this run is lost.
    std::filesystem::create_directories(path_.parent_path());
    Connect();
  } catch (const SqliteError& error) {
    saver_.reset();
    db_.reset();
    if (error.damaged()) {
      Recover(error.what());
      return db_ != nullptr;
    }
    Trouble(error.what());
    return false;
  } catch (const std::filesystem::filesystem_error& error) {
    Trouble(error.code().message());
    return false;
  }
  return true;
}

// The file was deleted or replaced while open: what the connections write lands nowhere, so every
// value of the run waits to be written to a file at its name again.
void PrefsStore::LoseFile() {
  saver_.reset();
  db_.reset();
  for (const auto& [key, value] : values_) unsaved_.insert(key);
  Trouble("it was removed");
}

void PrefsStore::StartFresh(std::string_view reason) {
  saver_.reset();
  db_.reset();
  const std::filesystem::path aside = MoveAside(path_);
  Log::Error("progress store: moved corrupt " + path_.string() + " aside to " + aside.string() +
             " (" + std::string(reason) + "); starting a fresh store");
  Connect();
  PrefsChanges everything(values_.begin(), values_.end());
  if (!everything.empty()) db_->Write(everything);
  unsaved_.clear();
  saver_->Request();
}

// An open group is written only when it ends, whoever asks earlier.
void PrefsStore::Flush() {
  if (!db_ || unsaved_.empty() || groupDepth_ > 0) return;
  PrefsChanges changes;
  for (const std::string& key : unsaved_) changes.emplace_back(key, values_.find(key)->second);
  try {
    db_->Write(changes);
  } catch (const SqliteError& error) {
    if (error.damaged()) {
      Recover(error.what());
    } else if (!error.busy() || !StillPatientWithLock()) {
      Trouble(error.what());
    }
    return;
  }
  lockedSince_.reset();
  unsaved_.clear();
  saver_->Request();
  if (!problem_.empty()) CheckSaver();
}

bool PrefsStore::StillPatientWithLock() {
  const auto now = std::chrono::steady_clock::now();
  if (!lockedSince_) lockedSince_ = now;
  return now - *lockedSince_ < kLockPatience;
}

// Nothing this run has seen is lost: the fresh file gets every value held in memory.
void PrefsStore::Recover(std::string_view reason) {
  try {
    StartFresh(reason);
  } catch (const std::exception& error) {
    saver_.reset();
    db_.reset();
    for (const auto& [key, value] : values_) unsaved_.insert(key);
    Trouble(error.what());
  }
}

void PrefsStore::Trouble(std::string_view reason) {
  if (!problem_.empty()) return;
  problem_ = reason;
  // A disk that keeps failing and recovering is told on screen each time, in the log once.
  if (troubleLogged_) return;
  troubleLogged_ = true;
  Log::Error("progress store: cannot save progress to " + path_.string() + " (" +
             std::string(reason) + "); playing on with it in memory and trying again");
}

void PrefsStore::CheckSaver() {
  if (saver_ && saver_->fileGone()) LoseFile();
  if (saver_) {
    const std::string failure = saver_->failure();
    if (!failure.empty()) Trouble(failure);
  }
  const bool saved = db_ && unsaved_.empty() && saver_->failure().empty();
  if (saved && !problem_.empty()) {
    problem_.clear();
    if (recoveryLogged_) return;
    recoveryLogged_ = true;
    Log::Info("progress store: saving to " + path_.string() + " again");
  }
}

}  // namespace ringroad
