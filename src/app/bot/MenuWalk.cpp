#include "app/bot/MenuWalk.h"

#include "app/Console.h"
#include "platform/core/SceneManager.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

// Long enough for each panel's loading pause to pass before the next tap.
constexpr float kBetweenTaps = 2.5f;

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
  const CommandResult result = console.Execute(steps_[next_++]);
  return result.status == CommandResult::Status::kOk ? std::string() : result.message;
}

}  // namespace ringroad
