#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ringroad {

// What the game asks of the application around it: its identifier, links, the frame-rate wish
// and quitting.
class Application {
 public:
  static inline std::string identifier = "com.ringroad.game";
  // A wish for the window loop; headless runs step at their fixed frame duration.
  static inline int targetFrameRate = -1;
  // Where a desktop opens store links, from the game's content; store links are refused until
  // it is known.
  static inline std::string marketWebPage;

  // Opens http, https and market links with the desktop's handler; any other scheme is refused.
  static bool OpenURL(std::string_view url);
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }

  // Tests and headless runs see the links the game opens instead of starting a browser.
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);
  static void Reset();

 private:
  static inline bool quitRequested_ = false;
};

}  // namespace ringroad
