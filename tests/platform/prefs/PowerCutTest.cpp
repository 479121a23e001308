/*
 * Cuts the power of a SimulatedDisk at a random disk call while a PrefsStore is in use, then
 * examines the file that is left. PlayedRun drives the store, recording the expected values after
 * each transaction and the index of the last state confirmed durable. ReadRecovered then reads the
 * file with plain SQLite, and its values must equal one of the recorded states from the durable
 * one onward. The disk has to exist before the store, and the store has to be gone before the cut
 * is applied, which the nested scopes ensure.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsError.h"
#include "platform/prefs/PrefsStore.h"
#include "support/SimulatedDisk.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

constexpr int kCuts = 1000;
constexpr int kMomentsPerRun = 30;

// A run of play as the store meets it, remembering the progress after every transaction and
// the last state the player was shown as saved.
class PlayedRun {
 public:
  PlayedRun(PrefsStore& store, unsigned seed) : store_(store), random_(seed) {}

  // Plays until the moments run out or the disk loses power.
  void Play(const SimulatedDisk& disk) {
    // Power is checked only between moments, so the moment in which it fails is played to its end
    // and its states are recorded too.
    for (int i = 0; i < kMomentsPerRun && !disk.powerCut(); ++i) PlayMoment();
  }

  const std::vector<PrefsValues>& states() const { return states_; }
  // An index into states(); it stays 0, the empty store, until a wait has succeeded.
  std::size_t durable() const { return durable_; }

 private:
  void PlayMoment() {
    // Ten equal chances: three for a level, three for a ring, two for a vehicle, one for a setting
    // and one for a checkpoint.
    switch (std::uniform_int_distribution<int>(0, 9)(random_)) {
      case 0:
      case 1:
      case 2: {  // a level won: unlock and reward together, then the counters one by one
        // Both values are computed before Together opens its group. A level won adds three states
        // in all: this pair, then one for each counter.
        Together({{"Mode0LevelsUnlocked", std::min(Get("Mode0LevelsUnlocked") + 1, 14)},
                  {"Coins", Get("Coins") + 100 * Pick(1, 15)}});
        Set("watchadcount", std::min(Get("watchadcount") + 1, 2));
        Set("RATEUSCONTER", Get("RATEUSCONTER") + 1);
        Shown();
        break;
      }
      case 3:
      case 4:
      case 5:  // a ring picked up on the way
        // No wait follows, so a power cut may take this ring back without breaking the rule.
        Set("Coins", Get("Coins") + 50);
        break;
      case 6:
      case 7: {  // a vehicle bought with coins
        // The balance is not checked: vehicle 28 takes 280 coins even from an empty purse, so
        // Coins can go negative.
        const int vehicle = Pick(1, 28);
        Together(
            {{"Coins", Get("Coins") - 10 * vehicle}, {"Vehicle" + std::to_string(vehicle), 1}});
        Shown();
        break;
      }
      case 8:  // a setting changed
        Set(Pick(0, 1) ? "Sound" : "QualityLevel", Pick(0, 2));
        Shown();
        break;
      default:  // another scene loaded
        store_.Checkpoint();
        break;
    }
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  int Get(const std::string& key) const { return store_.GetInt(key); }

  void Set(const std::string& key, int value) {
    store_.SetInt(key, value);
    Record({{key, value}});
  }

  // The group is recorded as a single state. A file holding only one of its writes therefore
  // matches no state and counts as lost, which is how a torn group is caught.
  void Together(const std::vector<std::pair<std::string, int>>& writes) {
    store_.BeginGroup();
    for (const auto& [key, value] : writes) store_.SetInt(key, value);
    store_.EndGroup();
    Record(writes);
  }

  void Record(const std::vector<std::pair<std::string, int>>& writes) {
    PrefsValues next = states_.back();
    for (const auto& [key, value] : writes) next[key] = value;
    states_.push_back(std::move(next));
  }

  // The player has been shown the moment, so the rule wants it on the disk.
  void Shown() {
    // If the wait fails, the index stays at the earlier state, so the test demands nothing the
    // store did not confirm.
    if (store_.WaitUntilDurable()) durable_ = states_.size() - 1;
  }

  PrefsStore& store_;
  std::mt19937 random_;
  // Starts with the empty store, so back() is valid from the first Record on and states_[k] is the
  // state after k transactions.
  std::vector<PrefsValues> states_{PrefsValues{}};
  std::size_t durable_ = 0;
};

// What the file holds after SQLite's own recovery, and whether it passes its integrity check.
struct Recovered {
  bool intact = false;
  PrefsValues values;
};

Recovered ReadRecovered(const std::filesystem::path& db) {
  Recovered recovered;
  sqlite3* connection = nullptr;
  // Read-write access lets SQLite replay the log. Without the create flag a missing file is an
  // error, leaving intact false, rather than a new empty database that would pass.
  if (sqlite3_open_v2(db.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &check, nullptr);
    // A sound database yields a single row reading "ok", so the first row settles it.
    if (sqlite3_step(check) == SQLITE_ROW) {
      recovered.intact =
          std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    }
    sqlite3_finalize(check);
    sqlite3_stmt* rows = nullptr;
    // Preparing fails if the cut came before the table was made. The values then stay empty, which
    // matches the state of a store never written to.
    if (sqlite3_prepare_v2(connection, "SELECT key, value FROM prefs", -1, &rows, nullptr) ==
        SQLITE_OK) {
      while (sqlite3_step(rows) == SQLITE_ROW) {
        recovered.values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
            sqlite3_column_int(rows, 1);
      }
    }
    sqlite3_finalize(rows);
  }
  sqlite3_close(connection);
  return recovered;
}

const char* CallName(DiskCall call) {
  switch (call) {
    case DiskCall::kWrite:
      return "write";
    case DiskCall::kSync:
      return "sync";
    case DiskCall::kTruncate:
      return "truncate";
  }
  return "?";
}

// Calls a whole run makes, so cuts spread over all of it.
int CallsOfAWholeRun() {
  TempDir temp;
  SimulatedDisk disk;
  PrefsStore store(temp.path());
  PlayedRun run(store, 0);
  run.Play(disk);
  // Waits for writes still under way, so that their disk calls are counted too.
  store.WaitUntilDurable();
  return disk.calls();
}

TEST(PrefsStore, PowerCutsNeverCorruptTheStoreNorLoseWhatWasShownAsSaved) {
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  const int callsPerRun = CallsOfAWholeRun();
  // The range runs a tenth past the measured run: with 200 calls it is 1 to 220. Some cuts thus
  // fall after the play has ended, and are made up for below.
  std::uniform_int_distribution<int> cutCall(1, callsPerRun + callsPerRun / 10);
  constexpr std::array kKinds = {CutKind::kDropUnsynced, CutKind::kRandomSectors,
                                 CutKind::kTornLastSector};

  int corrupt = 0, lost = 0, movedAside = 0, duringFirstLaunch = 0, afterTheRun = 0;
  int atTheDurablePoint = 0, later = 0;
  std::map<std::string, int> byCall;
  for (int cut = 0; cut < kCuts; ++cut) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", cut " + std::to_string(cut));
    TempDir temp;
    // Stands if the power goes during the first launch: only an empty store is acceptable then.
    std::vector<PrefsValues> states{PrefsValues{}};
    std::size_t durable = 0;
    {
      SimulatedDisk disk;
      disk.CutPowerAt(cutCall(random));
      {
        std::optional<PrefsStore> store;
        try {
          store.emplace(temp.path());
        } catch (const PrefsError&) {
          // The power went while the very first file was made; the machine is off anyway.
        }
        if (disk.powerCut()) {
          ++duringFirstLaunch;
        } else {
          PlayedRun run(*store, static_cast<unsigned>(random()));
          run.Play(disk);
          states = run.states();
          durable = run.durable();
        }
        if (!disk.powerCut()) {
          ++afterTheRun;
          // The run ended before its cut came, so the very next disk call is made the fatal one
          // and one more write provokes it. The state with that extra coin joins the list because
          // the write may or may not reach the disk.
          disk.CutPowerAt(disk.calls() + 1);
          store->SetInt("Coins", store->GetInt("Coins") + 1);
          auto last = states.back();
          last["Coins"] = store->GetInt("Coins");
          states.push_back(last);
        }
        ++byCall[CallName(disk.cutCall())];
      }
      // The kinds take turns by cut number, so each gets a third of the cuts.
      disk.ApplyCut(kKinds[cut % kKinds.size()], random);
    }

    // Read before PrefsStore touches the file, since opening it there could move a corrupt
    // database aside and hide the damage.
    const Recovered recovered = ReadRecovered(temp.path() / "progress.db");
    if (!recovered.intact) ++corrupt;
    Log::Clear();
    PrefsStore reopened(temp.path());
    if (!Log::Lines().empty()) ++movedAside;
    bool found = false;
    // With durable at 5 and nine states, indexes 5 to 8 are accepted. A file that matches only
    // state 3 has lost something shown as saved.
    for (std::size_t k = durable; k < states.size() && !found; ++k) {
      if (states[k] == recovered.values) {
        found = true;
        ++(k == durable ? atTheDurablePoint : later);
      }
    }
    if (!found) ++lost;
    EXPECT_TRUE(recovered.intact);
    EXPECT_TRUE(found) << "the file holds no state between the last durable one and the end";
    // The streamed text is evaluated only if the expectation fails, so Lines()[0] is not read from
    // an empty list.
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines()[0].text;
  }
  std::cout << kCuts << " power cuts (seed " << seed << "): " << duringFirstLaunch
            << " during the first launch, " << afterTheRun << " right after a run; at a "
            << byCall["write"] << " writes, " << byCall["sync"] << " syncs, " << byCall["truncate"]
            << " truncates. " << corrupt << " corrupt, " << movedAside << " moved aside, " << lost
            << " lost a durable value; " << atTheDurablePoint
            << " came back at the last durable point, " << later << " at a later transaction\n";
  EXPECT_EQ(corrupt, 0);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(movedAside, 0);
}

}  // namespace
}  // namespace ringroad
