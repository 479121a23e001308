#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace ringroad {

using PrefsValues = std::map<std::string, int, std::less<>>;

// One SQLite connection to a progress file, its write statement prepared once.
// Every failure is thrown as a SqliteError.
class PrefsDatabase {
 public:
  // Creates the file when it does not exist; otherwise accepts it only if it is ours and intact.
  explicit PrefsDatabase(const std::filesystem::path& path);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  PrefsValues ReadAll();
  // One autocommit transaction: in the log before it returns.
  void Write(std::string_view key, int value);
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

  void CreateSchema();
  void Verify();
  Statement Prepare(const char* sql);
  void Exec(const std::string& sql);
  int QueryInt(const char* sql);
  std::string QueryText(const char* sql);
  Statement FirstRow(const char* sql);
  [[noreturn]] void Fail(int code);

  std::unique_ptr<sqlite3, CloseDatabase> db_;
  Statement upsert_;
};

}  // namespace ringroad
