/*
 * Keeps one record of the ad on screen, shared by the whole program, and draws it as a panel on
 * the ad canvas. A successful Begin() fills the record, sets the time left and builds the panel;
 * each Advance() then takes real time off until none remains, while a press on the control ends
 * the ad sooner. Both endings go through End(), which removes the panel, clears the record and
 * posts the outcome to the network's queue, so the closed callback never runs inside the press or
 * the tick that caused it.
 */
#include "platform/ads_sdk/FullScreenAdScreen.h"

#include <cmath>

#include "platform/ads_sdk/AdCanvas.h"
#include "platform/ads_sdk/SimulatedAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ringroad {
namespace {

struct Screen {
  bool showing = false;
  FullScreenShow show;
  float left = 0;
  // Turns a countdown that runs out into a skip, reported as not watched to the end.
  bool viewerSkips = false;
  Ref<GameObject> panel;
  Ref<GameObject> control;
  Ref<Text> countdown;
};

Screen& Current() {
  static Screen screen;
  return screen;
}

// Rounds up, so 4.2 seconds left reads "5 s" and "0 s" is not shown while time remains.
std::string CountdownText(const Screen& screen) {
  const int seconds = static_cast<int>(std::ceil(screen.left));
  return std::string(screen.show.rewarded ? "Reward in " : "Closes in ") + std::to_string(seconds) +
         " s";
}

std::string ShownName(AdFormat format) {
  return format == AdFormat::kAppOpen ? "app-open" : std::string(AdFormatName(format));
}

void Build(Screen& screen) {
  // Without an engine the ad still counts down and ends; the three refs stay empty, which their
  // readers test for.
  if (!Engine::Exists()) return;
  GameObject* panel = AdCanvas::Place("SimulatedFullScreenAd", {0, 0}, {1, 1}, {0, 0});
  panel->AddComponent<Image>()->color = {0.06f, 0.07f, 0.12f, 1.0f};
  AdCanvas::AddText(panel, "Title", "SIMULATED AD", 72, {0.5f, 0.62f}, {1100, 100});
  const std::string what = screen.show.rewarded
                               ? "A simulated rewarded video"
                               : "A simulated " + ShownName(screen.show.format) + " ad";
  AdCanvas::AddText(panel, "About",
                    what + " for " + screen.show.adUnit + ": no ad network is reached", 24,
                    {0.5f, 0.5f}, {1100, 40}, {0.75f, 0.8f, 0.9f, 1});
  screen.countdown = AdCanvas::AddText(panel, "Countdown", CountdownText(screen), 32, {0.5f, 0.38f},
                                       {600, 50}, {1.0f, 0.85f, 0.3f, 1});
  GameObject* control = AdCanvas::Place("Close", {1, 1}, {1, 1}, {-24, -24}, panel, {200, 64});
  control->AddComponent<Image>()->color = {0.85f, 0.2f, 0.2f, 1.0f};
  AdCanvas::AddText(control, "Label", screen.show.rewarded ? "SKIP  X" : "CLOSE  X", 26,
                    {0.5f, 0.5f}, {200, 64});
  screen.panel = panel;
  screen.control = control;
}

void End(bool watchedToEnd) {
  Screen& screen = Current();
  if (!screen.showing) return;
  screen.showing = false;
  if (GameObject* panel = screen.panel.Get()) Object::Destroy(panel);
  // Moved out before the record is reset, which would otherwise discard it. With the record
  // already clear when the callback runs, that callback can begin another ad.
  auto closed = std::move(screen.show.closed);
  screen = Screen{};
  if (closed) SimulatedAdNetwork::Post([closed, watchedToEnd] { closed(watchedToEnd); });
}

}  // namespace

bool FullScreenAdScreen::Begin(FullScreenShow show) {
  Screen& screen = Current();
  if (screen.showing) return false;
  screen.showing = true;
  // `show` is moved from here, so the format and the rewarded flag are read from the stored copy
  // below.
  screen.show = std::move(show);
  const AdNetworkSettings& settings = SimulatedAdNetwork::settings();
  screen.left = settings[screen.show.format].showLength;
  // A viewer who will not sit through a rewarded video skips it halfway.
  screen.viewerSkips = screen.show.rewarded && !settings.rewardCompletes;
  // A length of 30 becomes 15, and when those run out the callback gets false.
  if (screen.viewerSkips) screen.left *= 0.5f;
  Build(screen);
  return true;
}

bool FullScreenAdScreen::showing() {
  return Current().showing;
}

float FullScreenAdScreen::secondsLeft() {
  return Current().left;
}

void FullScreenAdScreen::Advance(float realSeconds) {
  Screen& screen = Current();
  if (!screen.showing) return;
  screen.left -= realSeconds;
  if (screen.left <= 0) {
    End(!screen.viewerSkips);
    return;
  }
  if (Text* countdown = screen.countdown.Get()) countdown->text = CountdownText(screen);
}

void FullScreenAdScreen::Close() {
  End(false);
}

bool FullScreenAdScreen::PressAt(glm::vec2 windowPoint) {
  // Empty when no ad is up or when it was begun without an engine; the press is then left for
  // others.
  const GameObject* control = Current().control.Get();
  if (!control) return false;
  if (!RectTransform::RectOf(*control).Contains(CanvasScaler::ScreenToCanvas(windowPoint))) {
    return false;
  }
  Close();
  return true;
}

// Drops the record without running its closed callback, unlike Close().
void FullScreenAdScreen::Reset() {
  Current() = Screen{};
}

}  // namespace ringroad
