/*
 * Times integer writes to a single key through PrefsStore and, for comparison, the same kind of
 * upsert through a prepared statement on bare SQLite. Each benchmark works in its own temporary
 * directory and raises a counter before each write, so the stored value keeps changing. After
 * every 1000 writes the timer pauses for a checkpoint, which keeps that cost out of the figures.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "platform/prefs/PrefsStore.h"
#include "support/TempDir.h"

namespace ringroad {
namespace {

// Both sides fold their log this often, outside the timing, as the game does on scene loads.
constexpr int kWritesPerCheckpoint = 1000;

void BM_PrefsStoreSetInt(benchmark::State& state) {
  const TempDir temp;
  PrefsStore store(temp.path());
  int coins = 0;
  for (auto _ : state) {
    store.SetInt("Coins", ++coins);
    if (coins % kWritesPerCheckpoint == 0) {
      state.PauseTiming();
      store.Checkpoint();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PrefsStoreSetInt);

// The baseline: the store's table, pragmas and upsert, prepared once, on bare SQLite.
void BM_BareSqliteUpsert(benchmark::State& state) {
  const TempDir temp;
  sqlite3* db = nullptr;
  sqlite3_open((temp.path() / "progress.db").c_str(), &db);
  // With automatic checkpoints off, the log grows until the explicit checkpoint in the loop, so no
  // timed write pays for folding it.
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
               "PRAGMA wal_autocheckpoint = 0; "
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &upsert, nullptr);
  int coins = 0;
  for (auto _ : state) {
    sqlite3_bind_text(upsert, 1, "Coins", 5, SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, ++coins);
    if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    // A stepped statement must be reset before the next pass can bind to it.
    sqlite3_reset(upsert);
    if (coins % kWritesPerCheckpoint == 0) {
      state.PauseTiming();
      sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
      state.ResumeTiming();
    }
  }
  // sqlite3_close returns SQLITE_BUSY while a statement is still open, so finalize comes first.
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteUpsert);

}  // namespace
}  // namespace ringroad
