#pragma once

#include "app/CommandLine.h"
#include "app/GameSession.h"

namespace ringroad {

// Plays the session in a window until the player closes it (or a script run inside it ends);
// returns the exit status.
int RunWindowed(const CommandLine& options, GameSession& session);

}  // namespace ringroad
