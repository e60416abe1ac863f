#pragma once
// The game's persisted settings: whole-number values by key, kept in
// DIR/settings.sqlite3, table settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL).
//
// Reads come from a copy loaded at Open, so the frame loop never waits on the
// disk to read. Each change is written through at once, in one transaction
// (rollback journal, full sync), so killing the game at any instant leaves the
// file holding either the old value or the new one. Every change is written,
// even one equal to the copy: another copy of the game may have changed the file.
//
// Another copy of the game (or any program) holding the file's lock is not a
// fault: Open waits for it a bounded time; a change made while the file is
// busy waits in a queue, retried from the frame loop without blocking it
// (RetryPending) and, at the latest, when the store closes (a bounded wait
// there). A file still busy at Open is opened later the same way, the
// changes made meanwhile winning over what it holds.
//
// Nothing here throws. Every trouble is one error line naming the file:
//  - a damaged file (not a database, failed quick check, or no settings table
//    with key and value columns) is renamed
//    settings.sqlite3.damaged-<UTC yyyymmddThhmmssZ> and a fresh file is made;
//  - a settings table of another shape (nullable, other column types, extra
//    columns, no primary key) is migrated into the game's shape in one
//    transaction, keeping every row with a key and a value;
//  - a folder or file that cannot be written: the store runs in memory for the
//    run, keeping whatever the file held;
//  - a write that fails later for another reason than a lock (disk full, file
//    made read-only): logged once, the value is kept, and the store stays in
//    memory for the rest of the run.
// A readable table may still hold values the int API cannot carry: whole
// numbers beyond int are clamped to INT_MIN/INT_MAX, and text, real or blob
// values read as absent (the next SetInt of that key replaces them). One error
// line counts them; the file is kept, since the rest of it is good.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/store/SettingsFile.h"
#include "engine/store/SqliteHandles.h"

namespace eng {

class SettingsStore {
 public:
  // Bounded waits for another program's lock, where waiting cannot stall a frame.
  static constexpr int kOpenWaitMs = 3000;
  static constexpr int kCloseWaitMs = 3000;
  static constexpr double kRetryEverySeconds = 0.25;

  SettingsStore() = default;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  ~SettingsStore();  // writes what still waits, within kCloseWaitMs

  // Opens DIR/settings.sqlite3, creating DIR and the file when absent. UTCNOW
  // dates the name a damaged file is set aside under: the wall clock, never
  // the game's clock (a replay's starts in 1970).
  void Open(const std::string& dir,
            std::chrono::system_clock::time_point utcNow = std::chrono::system_clock::now());
  // No file at all: values live for this run only.
  void OpenInMemory();

  int GetInt(std::string_view key) const;  // an absent key reads 0
  bool HasKey(std::string_view key) const;
  void SetInt(std::string_view key, int value);
  // Every value held now (a recording writes them down so a replay starts alike).
  const settings_file::Values& values() const { return values_; }

  // Called once a frame with the real time in seconds: tries again, without
  // waiting, what a busy file held back. Does nothing while nothing waits.
  void RetryPending(double nowSeconds);
  // True while changes (or the opening itself) wait for a busy file.
  bool HasPending() const { return openPending_ || !pending_.empty(); }

  // True when changes are not reaching a file (in memory by choice or by
  // fallback, or while a busy file's opening is still to come).
  bool InMemoryOnly() const;

  // Runs after every transaction that reached the file (the one place a write completes).
  std::function<void()> onWritten;

  // $XDG_DATA_HOME/little-surgeon, else ~/.local/share/little-surgeon.
  static std::string DefaultDataDir();

 private:
  void TryOpen(int waitMs);
  void UseInMemory(const std::string& why);
  void Attach(settings_file::Opened opened);
  void Flush(int waitMs);
  void WaitingForLock(const std::string& problem);

  settings_file::Values values_;
  settings_file::Values pending_;  // set but not yet in the file
  std::string path_;
  std::chrono::system_clock::time_point utcNow_;
  bool openPending_ = false;
  bool waitLogged_ = false;
  double nextRetry_ = 0;
  // Declared in this order so the statement is finalized before its connection closes.
  sqlite::Db db_;
  sqlite::Stmt upsert_;
};

}  // namespace eng
