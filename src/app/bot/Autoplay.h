#pragma once

#include <iosfwd>

namespace ringroad {

struct CommandLine;
class GameSession;

// Lets the bot play one level with no window: through the menu from the loader scene, or the
// level the command line chose. Prints one summary line to `out`; 0 on a win, 1 otherwise.
int RunAutoplay(const CommandLine& options, GameSession& session, std::ostream& out,
                std::ostream& errors);

}  // namespace ringroad
