#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "app/Console.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Text.h"

namespace ringroad {

// The in-game console: a panel over the game where the script commands are typed, with their
// answers and a history walked with the arrow keys. It lives across scene loads.
class ConsoleOverlay {
 public:
  ConsoleOverlay();

  bool visible() const;
  void Toggle();
  void OnText(std::string_view typed);
  // Return runs the line, Backspace erases, Up and Down walk the history, Escape closes.
  void OnKey(KeyCode key, Console& console);
  void Print(std::string_view line);

 private:
  void Refresh();
  // A whole UTF-8 character, not just its last byte.
  void EraseLastCharacter();
  Ref<GameObject> panel_;
  Ref<Text> output_;
  Ref<Text> prompt_;
  std::string input_;
  std::vector<std::string> history_;
  std::size_t historyIndex_ = 0;
  std::deque<std::string> lines_;
  std::size_t printed_ = 0;
};

}  // namespace ringroad
