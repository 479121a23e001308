/*
 * Puts a layer between SQLite and its ordinary file layer that can fail calls on request or cut
 * the power at a chosen one. Writes, syncs and truncations of database, WAL and journal files pass
 * through Admit, which counts them and decides their outcome. A sync saves a copy of the file as
 * its durable content, and writes note the sectors they touch. After a cut, ApplyCut rewrites the
 * files to a state that could have survived. The hooks and the public methods share this state
 * under one mutex.
 */
#include "support/SimulatedDisk.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "support/FileBytes.h"

namespace ringroad {
namespace {

// The unit in which written data survives or is lost in ApplyCut.
constexpr long kSector = 4096;
// Admit()'s answer for a write that lands half and then meets a full disk.
constexpr int kShortWrite = -1;

// SQLite allocates this block and sees just its first member, so `base` must stay first for the
// casts in AsDisk to hold. The ordinary layer's own file object lies behind it in the same block.
struct DiskFile {
  sqlite3_file base;
  SimulatedDisk* disk;
  const char* name;  // SQLite keeps it unchanged until the file is closed
  bool tracked;
  bool shmMapped;
  sqlite3_file* real;
};

// Rounds the size up to a multiple of 16, so the ordinary layer's object starts aligned: a size of
// 40 gives 55 / 16 * 16 = 48.
constexpr std::size_t kRealOffset = (sizeof(DiskFile) + 15) / 16 * 16;

DiskFile* AsDisk(sqlite3_file* file) {
  return reinterpret_cast<DiskFile*>(file);
}

sqlite3_file* Real(sqlite3_file* file) {
  return AsDisk(file)->real;
}

// Gives a full sector even at or past the end of the image, filled up with zeros. For an image of
// 5000 bytes, index 1 holds 904 bytes of data and 3192 zeros.
std::string Sector(const std::string& image, long index) {
  std::string bytes(kSector, '\0');
  const auto start = static_cast<std::size_t>(index * kSector);
  if (start < image.size()) image.copy(bytes.data(), kSector, start);
  return bytes;
}

int FailureCode(DiskCall call) {
  switch (call) {
    case DiskCall::kWrite:
      return SQLITE_IOERR_WRITE;
    case DiskCall::kSync:
      return SQLITE_IOERR_FSYNC;
    case DiskCall::kTruncate:
      return SQLITE_IOERR_TRUNCATE;
  }
  return SQLITE_IOERR;
}

// The code the ordinary layer returns for the errno a call met.
int FaultCode(DiskFault fault, DiskCall call) {
  // The kind of fault matters for writes alone; a failed sync or truncation has one code whatever
  // caused it.
  if (call != DiskCall::kWrite) return FailureCode(call);
  switch (fault) {
    case DiskFault::kNoSpace:
      return SQLITE_FULL;
    case DiskFault::kIoError:
      return SQLITE_IOERR_WRITE;
    case DiskFault::kShortWrite:
      return kShortWrite;
  }
  return SQLITE_IOERR;
}

}  // namespace

// Nested in the class so that the static functions SQLite calls can reach its private state. An
// instance is found through pAppData for calls on the layer and through DiskFile for calls on a
// file.
struct SimulatedDisk::Hooks {
  static SimulatedDisk& Of(sqlite3_vfs* vfs) { return *static_cast<SimulatedDisk*>(vfs->pAppData); }
  static sqlite3_vfs* RealOf(sqlite3_vfs* vfs) { return Of(vfs).real_; }

  static int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
  static int Read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), into, amount, offset);
  }

  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    DiskFile& f = *AsDisk(file);
    sqlite3_file* real = f.real;
    // Untracked files are neither counted nor failed, so they do not shift the call numbers.
    if (!f.tracked) return real->pMethods->xWrite(real, data, amount, offset);
    SimulatedDisk& disk = *f.disk;
    // Held across the real write too, so a sync on another thread cannot copy the file between the
    // write and its record.
    const std::lock_guard<std::mutex> lock(disk.mutex_);
    const int admitted = disk.Admit(DiskCall::kWrite);
    if (admitted != SQLITE_OK && admitted != kShortWrite) return admitted;
    // A short write lands its first half, 2048 of 4096 bytes, and then reports a full disk.
    const int landed = admitted == kShortWrite ? amount / 2 : amount;
    const int written = landed > 0 ? real->pMethods->xWrite(real, data, landed, offset) : SQLITE_OK;
    if (landed > 0) {
      std::vector<long>& unsynced = disk.files_[f.name].unsynced;
      // Covers partly touched sectors: 200 bytes at offset 4000 reach byte 4199 and so mark
      // sectors 0 and 1. The order is kept, because the torn-sector case needs the latest one.
      for (long s = offset / kSector; s <= (offset + landed - 1) / kSector; ++s) {
        unsynced.push_back(s);
      }
    }
    return admitted == kShortWrite ? SQLITE_FULL : written;
  }

  static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    DiskFile& f = *AsDisk(file);
    if (!f.tracked) return f.real->pMethods->xTruncate(f.real, size);
    const std::lock_guard<std::mutex> lock(f.disk->mutex_);
    const int admitted = f.disk->Admit(DiskCall::kTruncate);
    if (admitted != SQLITE_OK) return admitted;
    // No sector is noted here; ApplyCut recognises a truncation by comparing the file's size with
    // the durable copy.
    return f.real->pMethods->xTruncate(f.real, size);
  }

  // Only the simulated durability matters, so the real file is not synced.
  static int Sync(sqlite3_file* file, int) {
    DiskFile& f = *AsDisk(file);
    if (!f.tracked) return SQLITE_OK;
    const std::lock_guard<std::mutex> lock(f.disk->mutex_);
    const int admitted = f.disk->Admit(DiskCall::kSync);
    if (admitted != SQLITE_OK) return admitted;
    Tracked& tracked = f.disk->files_[f.name];
    // Takes the whole file, so writes made through other connections to it become durable as well.
    tracked.durable = ReadFile(f.name);
    tracked.unsynced.clear();
    return SQLITE_OK;
  }

  static int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
  }
  static int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
  }
  static int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
  }
  static int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
  }
  static int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
  }
  static int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
  }
  static int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
  }
  // A full disk cannot give a new shared-memory index its first pages.
  static int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    DiskFile& f = *AsDisk(file);
    // This check bypasses Admit: it adds to the injected faults but not to the calls, and the call
    // kind and starting number given to Fail play no part. A file that already has a region mapped
    // is let through.
    if (!f.shmMapped && extend) {
      const std::lock_guard<std::mutex> lock(f.disk->mutex_);
      if (f.disk->failing_ && f.disk->fault_ == DiskFault::kNoSpace) {
        ++f.disk->faults_;
        return SQLITE_IOERR_SHMSIZE;
      }
    }
    const int mapped = f.real->pMethods->xShmMap(f.real, region, size, extend, out);
    // SQLite may ask for a region without creating it and get success with a null pointer, which
    // does not count as mapped.
    if (mapped == SQLITE_OK && *out) f.shmMapped = true;
    return mapped;
  }
  static int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
  }
  static void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
  static int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
  }

  // Version 2 includes the shared-memory calls that WAL needs and ends before xFetch and xUnfetch,
  // so SQLite reads through Read and not through a memory map.
  static constexpr sqlite3_io_methods kMethods = {2,
                                                  Close,
                                                  Read,
                                                  Write,
                                                  Truncate,
                                                  Sync,
                                                  FileSize,
                                                  Lock,
                                                  Unlock,
                                                  CheckReservedLock,
                                                  FileControl,
                                                  SectorSize,
                                                  DeviceCharacteristics,
                                                  ShmMap,
                                                  ShmLock,
                                                  ShmBarrier,
                                                  ShmUnmap,
                                                  nullptr,
                                                  nullptr};

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out) {
    SimulatedDisk& disk = Of(vfs);
    DiskFile& f = *AsDisk(file);
    // SQLite closes a file after a failed open if its methods are set, so they stay null until the
    // ordinary layer has opened its part.
    f.base.pMethods = nullptr;
    f.disk = &disk;
    f.name = name;
    f.shmMapped = false;
    // Temporary files can come without a name and are left untracked.
    f.tracked =
        name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL)) != 0;
    f.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealOffset);
    const int opened = disk.real_->xOpen(disk.real_, name, f.real, flags, out);
    if (opened != SQLITE_OK) return opened;
    f.base.pMethods = &kMethods;
    if (f.tracked) {
      const std::lock_guard<std::mutex> lock(disk.mutex_);
      // What is there at the first open counts as durable. A later open keeps the old record, so
      // closing a file does not make its unsynced writes durable.
      if (!disk.files_.contains(name)) disk.files_[name].durable = ReadFile(name);
    }
    return SQLITE_OK;
  }

  // A removal counts as durable at once; after the cut nothing changes any more.
  static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    SimulatedDisk& disk = Of(vfs);
    const std::lock_guard<std::mutex> lock(disk.mutex_);
    // A removal is not counted as a call, so it cannot trigger the cut itself.
    if (disk.cut_) return SQLITE_IOERR_DELETE;
    disk.files_.erase(name);
    return disk.real_->xDelete(disk.real_, name, syncDir);
  }
  // This and the calls below hand the ordinary layer its own sqlite3_vfs, since it may keep its
  // own data there.
  static int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return RealOf(vfs)->xAccess(RealOf(vfs), name, flags, out);
  }
  static int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return RealOf(vfs)->xFullPathname(RealOf(vfs), name, size, out);
  }
  static void* DlOpen(sqlite3_vfs* vfs, const char* name) {
    return RealOf(vfs)->xDlOpen(RealOf(vfs), name);
  }
  static void DlError(sqlite3_vfs* vfs, int size, char* out) {
    RealOf(vfs)->xDlError(RealOf(vfs), size, out);
  }
  static void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))(void) {
    return RealOf(vfs)->xDlSym(RealOf(vfs), library, symbol);
  }
  static void DlClose(sqlite3_vfs* vfs, void* library) {
    RealOf(vfs)->xDlClose(RealOf(vfs), library);
  }
  static int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return RealOf(vfs)->xRandomness(RealOf(vfs), size, out);
  }
  static int Sleep(sqlite3_vfs* vfs, int micros) {
    return RealOf(vfs)->xSleep(RealOf(vfs), micros);
  }
  static int CurrentTime(sqlite3_vfs* vfs, double* out) {
    return RealOf(vfs)->xCurrentTime(RealOf(vfs), out);
  }
  static int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return RealOf(vfs)->xGetLastError(RealOf(vfs), size, out);
  }
  static int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return RealOf(vfs)->xCurrentTimeInt64(RealOf(vfs), out);
  }
};

// Registers itself as the default layer, so code that opens a database without naming a layer goes
// through it. It must therefore exist before the database is opened.
SimulatedDisk::SimulatedDisk() : real_(sqlite3_vfs_find(nullptr)) {
  vfs_.iVersion = 2;
  // Room for both file objects in the one block that SQLite allocates.
  vfs_.szOsFile = static_cast<int>(kRealOffset) + real_->szOsFile;
  vfs_.mxPathname = real_->mxPathname;
  vfs_.zName = "simulated-disk";
  vfs_.pAppData = this;
  vfs_.xOpen = Hooks::Open;
  vfs_.xDelete = Hooks::Delete;
  vfs_.xAccess = Hooks::Access;
  vfs_.xFullPathname = Hooks::FullPathname;
  vfs_.xDlOpen = Hooks::DlOpen;
  vfs_.xDlError = Hooks::DlError;
  vfs_.xDlSym = Hooks::DlSym;
  vfs_.xDlClose = Hooks::DlClose;
  vfs_.xRandomness = Hooks::Randomness;
  vfs_.xSleep = Hooks::Sleep;
  vfs_.xCurrentTime = Hooks::CurrentTime;
  vfs_.xGetLastError = Hooks::GetLastError;
  vfs_.xCurrentTimeInt64 = Hooks::CurrentTimeInt64;
  sqlite3_vfs_register(&vfs_, 1);
}

// Makes the ordinary layer the default again. Connections opened through this one must be closed
// before, because their files point back to this object.
SimulatedDisk::~SimulatedDisk() {
  sqlite3_vfs_unregister(&vfs_);
  sqlite3_vfs_register(real_, 1);
}

int SimulatedDisk::calls() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

// Calls are numbered from 1 since construction. With 3, the first two go through, the third fails
// and so does what follows. A number already passed has no effect.
void SimulatedDisk::CutPowerAt(int call) {
  const std::lock_guard<std::mutex> lock(mutex_);
  cutAt_ = call;
}

bool SimulatedDisk::powerCut() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return cut_;
}

// Meaningful once powerCut() is true.
DiskCall SimulatedDisk::cutCall() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return cutCall_;
}

// Replaces an earlier fault. `from` is a number in the common count of writes, syncs and
// truncations: for writes from 5, a sync as call 5 succeeds and a write as call 6 fails. The fault
// lasts until Heal.
void SimulatedDisk::Fail(DiskFault fault, DiskCall call, int from) {
  const std::lock_guard<std::mutex> lock(mutex_);
  failing_ = true;
  fault_ = fault;
  faultCall_ = call;
  faultFrom_ = from;
}

// Ends the fault but keeps the count of faults; a power cut is not undone.
void SimulatedDisk::Heal() {
  const std::lock_guard<std::mutex> lock(mutex_);
  failing_ = false;
}

int SimulatedDisk::faultsInjected() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return faults_;
}

// The caller must hold the mutex, which cannot be locked twice by one thread. A refused call is
// counted as well, and a power cut takes precedence over an injected fault.
int SimulatedDisk::Admit(DiskCall call) {
  ++calls_;
  if (!cut_ && calls_ == cutAt_) {
    cut_ = true;
    cutCall_ = call;
  }
  if (cut_) return FailureCode(call);
  if (failing_ && call == faultCall_ && calls_ >= faultFrom_) {
    ++faults_;
    return FaultCode(fault_, call);
  }
  return SQLITE_OK;
}

// Replaces the files' contents on the real disk, so connections to them should be closed first.
// The caller's generator decides the random choices, so the same seed can repeat them.
void SimulatedDisk::ApplyCut(CutKind kind, std::mt19937& random) {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::bernoulli_distribution kept(0.5);
  for (const auto& [name, tracked] : files_) {
    const std::string current = ReadFile(name);
    std::string survived;
    switch (kind) {
      case CutKind::kDropUnsynced:
        survived = tracked.durable;
        break;
      case CutKind::kRandomSectors: {
        // The length is metadata: it may or may not have reached the disk. A truncation is one
        // metadata change, as SQLite assumes: what it cut off comes back whole or not at all.
        const bool shrunk = current.size() < tracked.durable.size();
        // Picks the new or the durable length. With 8192 durable bytes grown to 12288, either may
        // survive; if the longer one does, sector 2 holds the new data or zeros.
        survived.resize(kept(random) ? current.size() : tracked.durable.size());
        const long sectors = static_cast<long>((survived.size() + kSector - 1) / kSector);
        for (long s = 0; s < sectors; ++s) {
          // If 12288 durable bytes were cut to 4096 and the old length survives, sectors 1 and 2
          // come back from the durable copy, while sector 0 may be either version.
          const bool cutOff = shrunk && static_cast<std::size_t>(s * kSector) >= current.size();
          const std::string chosen = Sector(!cutOff && kept(random) ? current : tracked.durable, s);
          const auto start = static_cast<std::size_t>(s * kSector);
          chosen.copy(survived.data() + start,
                      std::min<std::size_t>(kSector, survived.size() - start));
        }
        break;
      }
      case CutKind::kTornLastSector: {
        survived = current;
        // Without writes since the last sync there is nothing to tear, and the file stays as it
        // is.
        if (tracked.unsynced.empty()) break;
        const long last = tracked.unsynced.back();
        const auto start = static_cast<std::size_t>(last * kSector);
        // The sector may have been truncated away after it was written.
        if (start >= survived.size()) break;
        const std::string old = Sector(tracked.durable, last);
        // At least one byte of the sector stays new and at least one turns old. With 1000, bytes 0
        // to 999 keep the new data and the rest go back to the durable copy, or to zeros past its
        // end.
        const auto torn = std::uniform_int_distribution<std::size_t>(1, kSector - 1)(random);
        for (std::size_t i = torn;
             i < static_cast<std::size_t>(kSector) && start + i < survived.size(); ++i) {
          survived[start + i] = old[i];
        }
        break;
      }
    }
    WriteFile(name, survived);
    // The shared-memory index describes the file before the cut; SQLite rebuilds it from the WAL.
    // Removing a name that does not exist is no error.
    std::filesystem::remove(name + "-shm");
  }
}

}  // namespace ringroad
