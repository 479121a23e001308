#include "platform/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"
#include "platform/prefs/SqliteError.h"

namespace ringroad {
namespace {

constexpr int kApplicationId = 0x52677264;  // "Rgrd"
constexpr int kSchemaVersion = 1;

// The game's reading of a stored value, and what made it differ from the file (or nothing).
struct StoredInt {
  int value = 0;
  const char* problem = nullptr;
};

int ClampToInt(double value) {
  return static_cast<int>(std::clamp(value, double{INT_MIN}, double{INT_MAX}));
}

// Other tools may have written anything into the file: text, blobs, NULL, decimals, 64-bit
// numbers. The game reads each as the nearest int, nothing as 0.
StoredInt ReadStoredInt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 stored = sqlite3_column_int64(row, column);
      if (stored >= INT_MIN && stored <= INT_MAX) return {static_cast<int>(stored)};
      return {stored < 0 ? INT_MIN : INT_MAX, "is beyond the 32-bit range"};
    }
    case SQLITE_FLOAT: {
      const double stored = sqlite3_column_double(row, column);
      if (std::isnan(stored)) return {0, "is not a number"};
      return {ClampToInt(std::trunc(stored)), "is a decimal"};
    }
    case SQLITE_TEXT:
      return {0, "is text"};
    case SQLITE_BLOB:
      return {0, "is a blob"};
    default:
      return {0, "is NULL"};
  }
}

// A file name as an SQLite URI, so the read-only open can pass its parameters.
std::string FileUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  for (const char c : path.string()) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  return uri;
}

}  // namespace

void PrefsDatabase::CloseDatabase::operator()(sqlite3* db) const {
  sqlite3_close(db);
}

void PrefsDatabase::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase(const std::string& uri, int flags) {
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(uri.c_str(), &db, flags, nullptr);
  db_.reset(db);
  if (opened != SQLITE_OK) Fail(opened);
}

PrefsDatabase::PrefsDatabase(const std::filesystem::path& path)
    : PrefsDatabase(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
  if (sqlite3_db_readonly(db_.get(), "main") == 1)
    throw SqliteError(SQLITE_READONLY, "it is read-only");
  if (HoldsNoSchema()) {
    CreateSchema();
  } else {
    Verify();
  }
  Configure();
}

PrefsValues PrefsDatabase::ReadWithoutWriting(const std::filesystem::path& path) {
  std::error_code unreadable;
  const auto status = std::filesystem::status(path, unreadable);
  if (status.type() == std::filesystem::file_type::not_found) return {};
  if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(path) == 0) return {};
  // Without a log to replay the file is read as it lies; with one, SQLite replays it in memory.
  std::error_code noLog;
  const bool logged = std::filesystem::file_size(path.string() + "-wal", noLog) > 0 && !noLog;
  PrefsDatabase snapshot(FileUri(path) + (logged ? "?mode=ro" : "?immutable=1"),
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  if (snapshot.HoldsNoSchema()) return {};
  snapshot.Verify();
  return snapshot.ReadAll();
}

void PrefsDatabase::Configure() {
  if (QueryText("PRAGMA journal_mode = WAL") != "wal") {
    throw SqliteError(SQLITE_CANTOPEN, "its file system cannot hold a write-ahead log");
  }
  // The automatic checkpoint would stall a frame now and then; checkpoints run on scene loads and
  // on the saver's thread. The short wait covers the moments that thread holds the log's index.
  Exec("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0; PRAGMA busy_timeout = 10");
  upsert_ = Prepare(
      "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
      "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  begin_ = Prepare("BEGIN IMMEDIATE");
  commit_ = Prepare("COMMIT");
}

PrefsDatabase::~PrefsDatabase() = default;

PrefsValues PrefsDatabase::ReadAll() {
  const Statement select = Prepare("SELECT key, value FROM prefs");
  PrefsValues values;
  int stepped;
  while ((stepped = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    const std::string_view key(text ? text : "", sqlite3_column_bytes(select.get(), 0));
    const StoredInt stored = ReadStoredInt(select.get(), 1);
    if (stored.problem) {
      Log::Error("progress store: the value of key \"" + Printable(key) + "\" " + stored.problem +
                 "; read as " + std::to_string(stored.value));
    }
    values.insert_or_assign(std::string(key), stored.value);
  }
  if (stepped != SQLITE_DONE) Fail(stepped);
  return values;
}

void PrefsDatabase::Write(const PrefsChanges& changes) {
  // A single change commits on its own; a group is wrapped so it lands whole or not at all.
  const bool together = changes.size() > 1;
  try {
    if (together) Step(begin_.get());
    for (const auto& [key, value] : changes) {
      sqlite3_bind_text(upsert_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert_.get(), 2, value);
      Step(upsert_.get());
    }
    if (together) Step(commit_.get());
  } catch (const SqliteError&) {
    RollBackIfOpen();
    throw;
  }
}

void PrefsDatabase::Checkpoint() {
  const int done =
      sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (done != SQLITE_OK) Fail(done);
}

// Built in one transaction before the switch to WAL, so a half-made store never carries our id.
void PrefsDatabase::CreateSchema() {
  Exec("BEGIN");
  Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID");
  Exec("PRAGMA application_id = " + std::to_string(kApplicationId));
  Exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  Exec("COMMIT");
}

bool PrefsDatabase::HoldsNoSchema() {
  return QueryInt("PRAGMA application_id") == 0 && QueryInt("PRAGMA user_version") == 0 &&
         QueryInt("SELECT count(*) FROM sqlite_schema") == 0;
}

void PrefsDatabase::Verify() {
  if (QueryInt("PRAGMA application_id") != kApplicationId ||
      QueryInt("PRAGMA user_version") != kSchemaVersion) {
    throw SqliteError(SQLITE_NOTADB, "not a ringroad progress store");
  }
  if (QueryText("PRAGMA quick_check") != "ok") {
    throw SqliteError(SQLITE_CORRUPT, "it fails its integrity check");
  }
}

PrefsDatabase::Statement PrefsDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int prepared = sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr);
  if (prepared != SQLITE_OK) Fail(prepared);
  return Statement(statement);
}

void PrefsDatabase::Exec(const std::string& sql) {
  const int done = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
  if (done != SQLITE_OK) Fail(done);
}

int PrefsDatabase::QueryInt(const char* sql) {
  return sqlite3_column_int(FirstRow(sql).get(), 0);
}

std::string PrefsDatabase::QueryText(const char* sql) {
  const Statement query = FirstRow(sql);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
  return text ? text : "";
}

PrefsDatabase::Statement PrefsDatabase::FirstRow(const char* sql) {
  Statement query = Prepare(sql);
  const int stepped = sqlite3_step(query.get());
  if (stepped != SQLITE_ROW) Fail(stepped);
  return query;
}

void PrefsDatabase::Step(sqlite3_stmt* statement) {
  const int stepped = sqlite3_step(statement);
  sqlite3_reset(statement);
  if (stepped != SQLITE_DONE) Fail(stepped);
}

// A failed write or commit may leave its transaction open or may have ended it already.
void PrefsDatabase::RollBackIfOpen() {
  if (!sqlite3_get_autocommit(db_.get()))
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void PrefsDatabase::Fail(int code) {
  throw SqliteError(code, sqlite3_errmsg(db_.get()));
}

}  // namespace ringroad
