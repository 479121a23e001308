/*
 * Checks that play goes on over a disk that stops working, and that all progress reaches the file
 * once the disk recovers. A clean run of a level end or a purchase first counts its disk calls;
 * the moment is then replayed once per call, failing from that call on. Each replay is compared
 * with the clean run in memory and with its own file after reopening. A second test has the disk
 * fail from the very first call, while the store is being opened.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "level/LevelFixture.h"
#include "platform/prefs/PrefsStore.h"
#include "support/CaseName.h"
#include "support/SimulatedDisk.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

struct FaultCase {
  const char* name;
  DiskFault fault;
  DiskCall call;
};

using Held = std::map<std::string, int>;

// What one run with a failing disk came to.
struct Outcome {
  // Disk calls from the start of the moment until the store has settled; the clean run's count
  // sets how many failure points are tried.
  int calls = 0;
  int faults = 0;
  int troubleLines = 0;
  // Read from the live store while the disk is still failing, whereas reopened comes from a new
  // store on the same directory after closing.
  Held held;
  bool durableOnceHealed = false;
  Held reopened;
};

// Only these keys are compared, so a key that a moment newly writes must be added here to be
// covered.
std::vector<std::string> KeysOfTheMoments() {
  return {std::string(kCoins),        ModeLevelsUnlockedKey(0), std::string(kWatchAdCount),
          std::string(kRateUsConter), std::string(kGameTime),   VehicleKey(5),
          std::string(kSceneno),      std::string(kLevelNo)};
}

// Absent keys are left out instead of read as a default, so a lost key differs from a stored 0.
template <class Store>
Held HeldBy(const Store& store) {
  Held held;
  for (const std::string& key : KeysOfTheMoments()) {
    if (store.HasKey(key)) held[key] = store.GetInt(key);
  }
  return held;
}

// Gives the static PlayerPrefs calls the member form that HeldBy expects, so the live store and a
// PrefsStore go through the same reading.
struct PlayerPrefsView {
  bool HasKey(const std::string& key) const { return PlayerPrefs::HasKey(key); }
  int GetInt(const std::string& key) const { return PlayerPrefs::GetInt(key); }
};

// Counts since the last Log::Clear, which both tests call before the part they measure.
int TroubleLines() {
  int lines = 0;
  for (const LogLine& line : Log::Lines()) {
    if (line.text.find("cannot save progress") != std::string::npos) ++lines;
  }
  return lines;
}

class FullDisk : public LevelFixture, public ::testing::WithParamInterface<FaultCase> {
 protected:
  // A level won, its double reward earned, then left.
  void WinALevel() {
    GameManager& game = Load();
    game.MissionComplete();
    // With the fixture's 30 steps of 0.05 s this is 2 + 1.5 + 0.3 = 3.8 s: the waits, the count-up
    // and a margin.
    Run(2.0f + game.rate * float(game.numOfiteration) + 0.3f);
    game.DoubleRewardDone();
    Run(0.5f + game.rate * float(game.numOfiteration) + 0.3f);
    engine.reset();
  }

  static void BuyAVehicle() {
    // The transaction needs a name to last to the end of the function and cover both writes; an
    // unnamed one would end on this line.
    const PlayerPrefs::Transaction purchase;
    PlayerPrefs::SetInt(kCoins, PlayerPrefs::GetInt(kCoins) - 1000);
    PlayerPrefs::SetInt(VehicleKey(5), 1);
  }

  // Plays the moment on a store whose disk fails from its call number failFrom on (0: never),
  // then lets space come back as the next scene load would find it.
  Outcome Play(const std::function<void()>& moment, int failFrom) {
    Outcome outcome;
    TempDir temp;
    SimulatedDisk disk;
    PlayerPrefs::Open(temp.path());
    PlayerPrefs::SetInt(kCoins, 5000);
    PlayerPrefs::SetInt(kLevelNo, 3);
    PlayerPrefs::SetInt(ModeLevelsUnlockedKey(0), 3);
    // The starting values must be on disk before the calls are counted, or their writes would be
    // taken for the moment's own.
    PlayerPrefs::WaitUntilDurable();
    Log::Clear();
    const int before = disk.calls();
    // The disk numbers its calls from its creation, so the offset is needed: after 4 set-up calls,
    // failFrom 1 means call 5.
    if (failFrom > 0) disk.Fail(GetParam().fault, GetParam().call, before + failFrom);
    moment();
    // Saving may still be under way when the moment returns, so the counts are read only after
    // this wait.
    PlayerPrefs::WaitUntilDurable();
    outcome.calls = disk.calls() - before;
    outcome.faults = disk.faultsInjected();
    outcome.troubleLines = TroubleLines();
    outcome.held = HeldBy(PlayerPrefsView{});

    disk.Heal();
    PlayerPrefs::Checkpoint();
    outcome.durableOnceHealed = PlayerPrefs::WaitUntilDurable();
    PlayerPrefs::Close();
    outcome.reopened = HeldBy(PrefsStore(temp.path()));
    return outcome;
  }
};

TEST_P(FullDisk, AtEveryCallOfALevelEndOrAPurchasePlayGoesOnAndAllIsSavedWhenSpaceReturns) {
  const std::vector<std::pair<std::string, std::function<void()>>> moments = {
      {"level end", [this] { WinALevel(); }}, {"purchase", [] { BuyAVehicle(); }}};
  for (const auto& [what, moment] : moments) {
    const Outcome clean = Play(moment, 0);
    for (int call = 1; call <= clean.calls; ++call) {
      SCOPED_TRACE(what + ", failing from call " + std::to_string(call));
      const Outcome failed = Play(moment, call);
      Held played = failed.held;
      Held expected = clean.held;
      played.erase(std::string(kGameTime));  // the clock runs on from run to run
      expected.erase(std::string(kGameTime));
      EXPECT_EQ(played, expected) << "the run went on differently";
      // However many calls fail, the trouble is logged once. A run may also meet no fault, when no
      // call of the chosen kind comes at or after that number, and then it must log nothing.
      EXPECT_EQ(failed.troubleLines, failed.faults > 0 ? 1 : 0);
      EXPECT_TRUE(failed.durableOnceHealed);
      EXPECT_EQ(failed.reopened, failed.held);
    }
  }
}

TEST_P(FullDisk, AtStartUpTheStoreLoadsWhatTheFileHoldsAndSavesWhenSpaceReturns) {
  TempDir temp;
  {
    PrefsStore earlier(temp.path());
    earlier.SetInt(std::string(kCoins), 5000);
    earlier.SetInt(ModeLevelsUnlockedKey(0), 7);
  }
  SimulatedDisk disk;
  // Set before Open so that opening itself can meet the fault.
  disk.Fail(GetParam().fault, GetParam().call, 1);
  Log::Clear();
  ASSERT_NO_THROW(PlayerPrefs::Open(temp.path()));
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 5000);
  EXPECT_EQ(PlayerPrefs::GetInt(ModeLevelsUnlockedKey(0)), 7);
  BuyAVehicle();
  PlayerPrefs::WaitUntilDurable();
  // Without this the test could pass on a fault that never struck.
  EXPECT_GT(disk.faultsInjected(), 0);
  EXPECT_EQ(TroubleLines(), 1);
  EXPECT_FALSE(PlayerPrefs::SaveProblem().empty());

  disk.Heal();
  PlayerPrefs::Checkpoint();
  EXPECT_TRUE(PlayerPrefs::WaitUntilDurable());
  EXPECT_TRUE(PlayerPrefs::SaveProblem().empty());
  // Taken before Close, to be compared with what a new store reads from the file.
  const Held held = HeldBy(PlayerPrefsView{});
  PlayerPrefs::Close();
  EXPECT_EQ(HeldBy(PrefsStore(temp.path())), held);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FullDisk,
    ::testing::Values(FaultCase{"NoSpaceOnWrite", DiskFault::kNoSpace, DiskCall::kWrite},
                      FaultCase{"ShortWrite", DiskFault::kShortWrite, DiskCall::kWrite},
                      FaultCase{"IoErrorOnWrite", DiskFault::kIoError, DiskCall::kWrite},
                      FaultCase{"NoSpaceOnSync", DiskFault::kNoSpace, DiskCall::kSync},
                      FaultCase{"IoErrorOnSync", DiskFault::kIoError, DiskCall::kSync},
                      FaultCase{"IoErrorOnTruncate", DiskFault::kIoError, DiskCall::kTruncate}),
    CaseName());

}  // namespace
}  // namespace ringroad
