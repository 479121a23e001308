#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace ringroad {

// A failed SQLite call, telling a damaged or foreign file from one that is merely unavailable.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  // Our statements are fixed, so a generic error means the file's schema is not ours either.
  bool damaged() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
  }
  // Another connection holds the file for the moment; the same call can succeed a little later.
  bool busy() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
  }

 private:
  int code_;
};

}  // namespace ringroad
