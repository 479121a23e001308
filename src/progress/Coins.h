#pragma once

namespace ringroad {

// Adds amount to the stored coin balance at once and returns the new balance, held at the int
// limits instead of overflowing.
int AddCoins(int amount);

// a + b held at the int limits, for running totals shown on screen.
int SaturatingAdd(int a, int b);

}  // namespace ringroad
