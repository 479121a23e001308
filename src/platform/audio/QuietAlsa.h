#pragma once

namespace ringroad {

// Keeps ALSA's own error lines off stderr: when no device answers, the game's log says so once.
// Does nothing where ALSA is not installed.
void QuietAlsa();

}  // namespace ringroad
