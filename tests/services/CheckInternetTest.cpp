/*
 * Plays timed scripts of network changes, retries and pauses against the offline-panel prefab. A
 * row gives the starting network state and a list of stretches; the test performs a stretch's
 * action, advances the engine frame by frame, then compares the panel and the logged results so
 * far. Time and log counts carry over from one stretch to the next, so their order matters. A
 * separate test changes scene and looks for the checker and its panel afterwards.
 */
#include "services/CheckInternet.h"

#include <vector>

#include "services/ServicesFixture.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

// One stretch of a run: what happens at its start, then how long the run goes on, and what
// holds at its end.
struct Stretch {
  enum Action { kNothing, kOnline, kOffline, kRetry, kPause } action;
  // Real seconds, spent after the action and before the checks; they add up over the row.
  double seconds;
  bool panelShown;
  int errors;     // "Error" lines so far
  int successes;  // "Success" lines so far
};

struct ConnectivityCase {
  // Becomes part of the test's name through CaseName, so it must be unique in the suite and made
  // of letters, digits or underscores.
  const char* name;
  bool onlineAtStart;
  std::vector<Stretch> stretches;
};

// GoogleTest finds this by its name and uses it in failure output, in place of a dump of the row's
// bytes.
void PrintTo(const ConnectivityCase& row, std::ostream* out) {
  *out << row.name;
}

class Connectivity : public ServicesFixture,
                     public ::testing::WithParamInterface<ConnectivityCase> {};

// A frame past a wait, so the check that ends it has run.
constexpr double kJustAfter = 2 * ServicesFixture::kFrame;

TEST_P(Connectivity, ChecksOnTheRealClock) {
  // Set before Load, which already runs the first frame.
  Device::OverrideReachable(GetParam().onlineAtStart);
  Load({"offline-panel"});
  auto* checker = FindObjectOfType<CheckInternet>();
  ASSERT_NE(checker, nullptr);
  for (const Stretch& stretch : GetParam().stretches) {
    switch (stretch.action) {
      case Stretch::kOnline:
        Device::OverrideReachable(true);
        break;
      case Stretch::kOffline:
        Device::OverrideReachable(false);
        break;
      case Stretch::kRetry:
        checker->Retry();
        break;
      case Stretch::kPause:
        // Stops scaled time; RunSeconds goes by the real clock and still ends.
        Time::SetTimeScale(0);
        break;
      case Stretch::kNothing:
        break;
    }
    RunSeconds(stretch.seconds);
    // Adds the clock to a failure's message, which tells the stretches of a row apart.
    SCOPED_TRACE(Time::realtimeSinceStartup);
    EXPECT_EQ(checker->PanelToShow->activeSelf(), stretch.panelShown);
    EXPECT_EQ(CountLog("Error"), stretch.errors);
    EXPECT_EQ(CountLog("Success"), stretch.successes);
  }
}

using S = Stretch;
// The stretches bracket the moment of a check. In the ten-second row they end near 5.03, 14.93,
// 15.07 and 25.07 s, around checks at 5, 15 and 25 s. In the row that retries during a wait, a
// retry that was obeyed would have logged a line well before 4.9 s.
INSTANTIATE_TEST_SUITE_P(
    CheckInternet, Connectivity,
    ::testing::Values(ConnectivityCase{"OfflineAtLaunchShowsThePanelAfterFiveSeconds",
                                       false,
                                       {{S::kNothing, 4.9, false, 0, 0},
                                        {S::kNothing, 0.1 + kJustAfter, true, 1, 0}}},
                      ConnectivityCase{"OnlineChecksEveryTenSeconds",
                                       true,
                                       {{S::kNothing, 5 + kJustAfter, false, 0, 1},
                                        {S::kNothing, 9.9, false, 0, 1},
                                        {S::kNothing, 0.1 + kJustAfter, false, 0, 2},
                                        {S::kNothing, 10, false, 0, 3}}},
                      ConnectivityCase{"LostWhilePollingShowsAtTheNextCheck",
                                       true,
                                       {{S::kNothing, 5 + kJustAfter, false, 0, 1},
                                        {S::kOffline, 10, true, 1, 1},
                                        // Idle once offline: no more checks until a retry.
                                        {S::kNothing, 30, true, 1, 1}}},
                      ConnectivityCase{"RetryChecksAfterATenthWhileStillOffline",
                                       false,
                                       {{S::kNothing, 5 + kJustAfter, true, 1, 0},
                                        {S::kRetry, 0.05, true, 1, 0},
                                        {S::kNothing, 0.05 + kJustAfter, true, 2, 0}}},
                      ConnectivityCase{"RetryOnceBackHidesThePanelAndPollsAgain",
                                       false,
                                       {{S::kNothing, 5 + kJustAfter, true, 1, 0},
                                        {S::kOnline, 1, true, 1, 0},
                                        {S::kRetry, 0.1 + kJustAfter, false, 1, 1},
                                        {S::kNothing, 10, false, 1, 2}}},
                      ConnectivityCase{"RetryDuringAWaitIsIgnored",
                                       true,
                                       {{S::kRetry, 4.9, false, 0, 0},
                                        {S::kNothing, 0.1 + kJustAfter, false, 0, 1}}},
                      ConnectivityCase{"PauseDoesNotDelayTheChecks",
                                       false,
                                       {{S::kPause, 5 + kJustAfter, true, 1, 0}}}),
    CaseName());

TEST_F(ServicesFixture, TheCheckerOutlivesItsScene) {
  Load({"offline-panel"});
  // Load has put its own scene at index 0, so this empty one is loaded as 1.
  SceneManager::AddToBuild({"Next", {}, [] {}});
  SceneManager::LoadScene(1);
  engine->Frame(kFrame);
  engine->Frame(kFrame);
  auto* checker = FindObjectOfType<CheckInternet>();
  ASSERT_NE(checker, nullptr);
  EXPECT_TRUE(checker->Running);
  // The panel has to survive along with the checker, which still refers to it.
  EXPECT_TRUE(checker->PanelToShow.alive());
}

}  // namespace
}  // namespace ringroad
