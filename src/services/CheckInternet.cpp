/*
 * Polls the network in a loop that ends at the first failed check and is started again by Retry.
 * The wait comes before the check, so waitTime sets the pace: 5 seconds at first, 10 after a
 * success, 0.1 after a retry.
 */
#include "services/CheckInternet.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"

namespace ringroad {

void CheckInternet::Reflect(ClassBuilder<CheckInternet>& reg) {
  reg.Field("PanelToShow", &CheckInternet::PanelToShow);
  reg.Field("waitTime", &CheckInternet::waitTime);
  reg.Field("Running", &CheckInternet::Running);
  reg.Method("Retry", &CheckInternet::Retry);
}

void CheckInternet::Awake() {
  DontDestroyOnLoad(&gameObject());
}

void CheckInternet::Start() {
  StartSequence(CheckCycle());
}

void CheckInternet::Retry() {
  // A second loop beside a running one would double the polling and share its waitTime.
  if (Running) return;
  waitTime = kRetryWait;
  StartSequence(CheckCycle());
}

Sequence CheckInternet::WaitForRealSeconds(float time) {
  co_await RealSeconds(time);
}

// Each successful check starts the next wait at once, so polling is one cycle that loops.
Sequence CheckInternet::CheckCycle() {
  for (;;) {
    Running = true;
    co_await WaitForRealSeconds(waitTime);
    if (!Device::IsNetworkReachable()) break;
    Running = true;
    Log::Info("Success");
    if (PanelToShow) PanelToShow->SetActive(false);
    waitTime = kPollingWait;
  }
  Log::Info("Error");
  if (PanelToShow) PanelToShow->SetActive(true);
  // Clearing the flag is what lets Retry start a new cycle.
  Running = false;
}

}  // namespace ringroad
