#include "app/bot/MenuWalk.h"

#include "app/Console.h"
#include "platform/core/SceneManager.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

// A player's pause between taps; a panel still loading is tried again after as long.
constexpr float kBetweenTaps = 0.5f;
// A panel that has not come up by then never will.
constexpr float kLongestWait = 20;

}  // namespace

MenuWalk::MenuWalk(int vehicle, int level)
    : steps_{"call MainMenu.Play", "call VehicleSelection.SelectVehicle " + std::to_string(vehicle),
             "call VehicleSelection.Continue", "call MainMenu.SelectMode 0",
             "call LevelSelection.SelectLevel " + std::to_string(level)} {}

std::string MenuWalk::Frame(Console& console, float dt) {
  if (done() || SceneManager::GetActiveScene().buildIndex != kMenuScene) return {};
  wait_ += dt;
  if (wait_ < kBetweenTaps) return {};
  wait_ = 0;
  if (next_ == 0) {
    // A first run asks to accept the privacy policy; later runs have it accepted already.
    console.Execute("call MainMenu.privacypolicyaccept");
  }
  const CommandResult result = console.Execute(steps_[next_]);
  if (result.status == CommandResult::Status::kOk) {
    ++next_;
    waitedFor_ = 0;
    return {};
  }
  waitedFor_ += kBetweenTaps;
  return waitedFor_ < kLongestWait ? std::string() : steps_[next_] + ": " + result.message;
}

}  // namespace ringroad
