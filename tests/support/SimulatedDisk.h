#pragma once

#include <sqlite3.h>

#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace ringroad {

enum class DiskCall { kWrite, kSync, kTruncate };
// What the operating system answers: ENOSPC, EIO, or a write cut short by a filling disk.
enum class DiskFault { kNoSpace, kIoError, kShortWrite };
// What a power cut leaves of the writes made since a file's last sync: none of them, a random
// subset of their 4 KiB sectors (a truncation counting as one change), or all of them with the
// last sector written torn part way.
enum class CutKind { kDropUnsynced, kRandomSectors, kTornLastSector };

// A file layer under SQLite, wrapping the ordinary one, that plays a disk losing power or
// refusing writes, as SQLite's own crash tests do. While it lives it is SQLite's default layer, so
// the store under test opens through it unchanged. It keeps each file's content as of its last
// sync; the real files get every write, and after a cut ApplyCut() rewrites them to what the disk
// would hold. Syncs are not passed on, since only the simulated durability matters. Counts and
// faults apply to the database, its log and its journal (not the shared-memory index, which a
// power cut loses anyway and SQLite rebuilds).
class SimulatedDisk {
 public:
  SimulatedDisk();
  // Gives the ordinary layer back.
  ~SimulatedDisk();
  SimulatedDisk(const SimulatedDisk&) = delete;
  SimulatedDisk& operator=(const SimulatedDisk&) = delete;

  // Writes, syncs and truncates so far, counted from 1.
  int calls() const;
  // The power goes at that call: it and every later one fails and changes nothing.
  void CutPowerAt(int call);
  bool powerCut() const;
  // The kind of the call the power went at.
  DiskCall cutCall() const;
  // Once the store has let go of the files: leaves in them what survived the cut, and removes
  // the shared-memory index that lived in RAM.
  void ApplyCut(CutKind kind, std::mt19937& random);

  // From call number `from` on, every call of that kind fails with the fault until Heal().
  void Fail(DiskFault fault, DiskCall call, int from);
  void Heal();
  int faultsInjected() const;

  // Entry points of the sqlite3_vfs and sqlite3_io_methods tables.
  struct Hooks;

 private:
  struct Tracked {
    std::string durable;
    // Sectors written since the last sync, most recent last.
    std::vector<long> unsynced;
  };
  // What one call may do: SQLITE_OK, or the code it must fail with.
  int Admit(DiskCall call);

  mutable std::mutex mutex_;
  sqlite3_vfs vfs_{};
  sqlite3_vfs* real_ = nullptr;
  std::map<std::string, Tracked> files_;
  int calls_ = 0;
  int cutAt_ = 0;
  bool cut_ = false;
  DiskCall cutCall_ = DiskCall::kWrite;
  bool failing_ = false;
  DiskFault fault_ = DiskFault::kNoSpace;
  DiskCall faultCall_ = DiskCall::kWrite;
  int faultFrom_ = 0;
  int faults_ = 0;
};

}  // namespace ringroad
