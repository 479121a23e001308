#pragma once

#include <stdexcept>
#include <string>

namespace ringroad {

// A content file that cannot be used: the file, the JSON pointer (or line and column) of the
// offending value, and what was expected there.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& where, const std::string& what)
      : std::runtime_error(file + ": " + (where.empty() ? "" : where + ": ") + what) {}
};

}  // namespace ringroad
