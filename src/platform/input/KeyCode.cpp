/*
 * Turns keys into names and back through one table in the order of KeyCode, a key's value being
 * its index. The assert compares only the counts, so a new key has to go in the same place in both
 * lists.
 */
#include "platform/input/KeyCode.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace ringroad {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
    "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Tab", "Backspace",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "BackQuote",
};
// clang-format on
static_assert(std::size(kNames) == kKeyCount, "every key needs a name");

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // tolower is undefined for negative values, which a plain char can hold.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
  for (int i = 0; i < kKeyCount; ++i) {
    // The whole name has to match: "alpha1" finds Alpha1, "1" finds nothing.
    if (SameLetters(kNames[i], name)) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
  // The index is not checked, so key has to be one of the enumerators.
  return kNames[static_cast<int>(key)];
}

}  // namespace ringroad
