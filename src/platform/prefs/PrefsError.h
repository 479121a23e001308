#pragma once

#include <stdexcept>

namespace ringroad {

// The progress store cannot be used at all; what() is one line ready to show the player.
class PrefsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ringroad
