#include "platform/prefs/PrefsSaver.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>
#include <utility>

namespace ringroad {
namespace {

// A failed durability point is tried again this often until it succeeds or the game asks anew.
constexpr auto kRetryInterval = std::chrono::seconds(1);
// A read or a checkpoint on another connection holds back the end of the log for a moment; only
// one that lingers past this is a failure worth telling.
constexpr auto kReaderPatience = std::chrono::seconds(1);
constexpr auto kReaderPoll = std::chrono::milliseconds(10);
constexpr const char* kStillRead = "its log is still being read";
constexpr const char* kLocked = "another connection holds it";

}  // namespace

PrefsSaver::PrefsSaver(std::filesystem::path path) : path_(std::move(path)) {
  struct stat opened {};
  if (stat(path_.c_str(), &opened) == 0) {
    device_ = opened.st_dev;
    inode_ = opened.st_ino;
  }
  thread_ = std::thread([this] { Run(); });
}

PrefsSaver::~PrefsSaver() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void PrefsSaver::Request() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++requested_;
  }
  changed_.notify_all();
}

bool PrefsSaver::WaitUntilDurable() {
  std::unique_lock<std::mutex> lock(mutex_);
  const std::uint64_t asked = requested_;
  changed_.wait(lock, [&] { return tried_ >= asked || stopping_; });
  return failure_.empty();
}

std::string PrefsSaver::failure() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return failure_;
}

bool PrefsSaver::fileGone() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return gone_;
}

void PrefsSaver::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    if (requested_ == tried_) {
      if (failure_.empty()) {
        changed_.wait(lock);
        continue;
      }
      changed_.wait_for(lock, kRetryInterval, [this] { return stopping_ || requested_ > tried_; });
      if (stopping_) break;
    }
    const std::uint64_t target = requested_;
    lock.unlock();
    const bool gone = !SameFileAsOpened();
    std::string failed = gone ? "it was removed" : MakeDurableOnceReadersLetGo();
    lock.lock();
    tried_ = target;
    gone_ = gone;
    failure_ = std::move(failed);
    changed_.notify_all();
  }
  lock.unlock();
  sqlite3_close(db_);
}

std::string PrefsSaver::MakeDurableOnceReadersLetGo() {
  const auto giveUp = std::chrono::steady_clock::now() + kReaderPatience;
  for (;;) {
    std::string failed = MakeDurable();
    const bool heldBack = failed == kStillRead || failed == kLocked;
    if (!heldBack || std::chrono::steady_clock::now() >= giveUp) return failed;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_) return failed;
    }
    std::this_thread::sleep_for(kReaderPoll);
  }
}

std::string PrefsSaver::MakeDurable() {
  const std::lock_guard<std::mutex> lock(checkpointing_);
  if (!db_) {
    const int opened = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    // A connection finds out that the file is in WAL mode only once it reads; until then a
    // checkpoint does nothing and says it succeeded.
    const int read = opened == SQLITE_OK
                         ? sqlite3_exec(db_, "PRAGMA schema_version", nullptr, nullptr, nullptr)
                         : opened;
    if (read != SQLITE_OK) {
      std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
      sqlite3_close(db_);
      db_ = nullptr;
      return reason;
    }
  }
  // Passive: it never waits for the game's writes, and they never wait for it.
  int logFrames = 0;
  int copiedFrames = 0;
  const int done =
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
  if ((done & 0xff) == SQLITE_BUSY) return kLocked;
  if (done != SQLITE_OK) return sqlite3_errmsg(db_);
  if (logFrames < 0) return "its log is not a write-ahead log";
  if (copiedFrames < logFrames) return kStillRead;
  return {};
}

bool PrefsSaver::SameFileAsOpened() const {
  struct stat now {};
  return stat(path_.c_str(), &now) == 0 && now.st_dev == device_ && now.st_ino == inode_;
}

}  // namespace ringroad
