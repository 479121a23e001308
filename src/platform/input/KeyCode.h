#pragma once

#include <optional>
#include <string_view>

namespace ringroad {

// The keys the game and its console read.
// clang-format off
enum class KeyCode {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Tab, Backspace,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  BackQuote,
};
// clang-format on

constexpr int kKeyCount = static_cast<int>(KeyCode::BackQuote) + 1;

// Names as scripts write them ("A", "Alpha1", "Space", "LeftArrow", "BackQuote"), in any case.
std::optional<KeyCode> KeyFromName(std::string_view name);
std::string_view KeyName(KeyCode key);

}  // namespace ringroad
