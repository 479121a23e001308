#pragma once

#include <string>
#include <vector>

namespace ringroad {

class Console;

// Takes the front end from the main menu to a level the way a player's taps would, by calling
// the operations the menu's buttons are bound to, each a moment after the last.
class MenuWalk {
 public:
  // Plays `level` in the levels mode with garage vehicle `vehicle`.
  MenuWalk(int vehicle, int level);
  // One frame; answers an error text when a step could not be taken.
  std::string Frame(Console& console, float dt);
  bool done() const { return next_ >= steps_.size(); }

 private:
  std::vector<std::string> steps_;
  std::size_t next_ = 0;
  float wait_ = 0;
  float waitedFor_ = 0;  // on the current step's panel
};

}  // namespace ringroad
