#pragma once

namespace ringroad {

// Adds amount to the stored coin balance at once and returns the new balance, held at the int
// limits instead of overflowing.
int AddCoins(int amount);

}  // namespace ringroad
