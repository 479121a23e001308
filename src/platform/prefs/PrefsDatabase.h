#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ringroad {

using PrefsValues = std::map<std::string, int, std::less<>>;
using PrefsChanges = std::vector<std::pair<std::string_view, int>>;

// One SQLite connection to a progress file, its write statement prepared once.
// Every failure is thrown as a SqliteError.
class PrefsDatabase {
 public:
  // Creates the file when it does not exist, is empty or holds no schema yet (a first launch cut
  // short); otherwise accepts it only if it is ours and intact.
  explicit PrefsDatabase(const std::filesystem::path& path);
  // What a file that cannot be opened for writing (full disk, no room for the log's index) holds,
  // read without touching the disk; throws when it cannot be read either.
  static PrefsValues ReadWithoutWriting(const std::filesystem::path& path);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  PrefsValues ReadAll();
  // One transaction, all or nothing: in the log before it returns.
  void Write(const PrefsChanges& changes);
  // Copies the log into the database file and empties it; throws when it cannot finish.
  void Checkpoint();

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  PrefsDatabase(const std::string& uri, int flags);
  void Configure();
  void CreateSchema();
  bool HoldsNoSchema();
  void Verify();
  Statement Prepare(const char* sql);
  void Exec(const std::string& sql);
  int QueryInt(const char* sql);
  std::string QueryText(const char* sql);
  Statement FirstRow(const char* sql);
  void Step(sqlite3_stmt* statement);
  void RollBackIfOpen();
  [[noreturn]] void Fail(int code);

  std::unique_ptr<sqlite3, CloseDatabase> db_;
  Statement upsert_;
  Statement begin_;
  Statement commit_;
};

}  // namespace ringroad
