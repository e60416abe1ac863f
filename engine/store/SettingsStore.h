#pragma once
// The game's persisted settings: whole-number values by key, kept in
// DIR/settings.sqlite3, table settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL).
//
// Reads come from a copy loaded at Open, so the frame loop never waits on the
// disk to read; each change is written through at once in one autocommitted
// statement (rollback journal, full sync), so killing the game at any instant
// leaves the file holding either the old value or the new one.
//
// Nothing here throws. Every trouble is one error line naming the file:
//  - a damaged file (not a database, failed quick check, a settings table of
//    another shape, or other tables but no settings table) is renamed
//    settings.sqlite3.damaged-<UTC yyyymmddThhmmssZ> and a fresh file is made;
//  - a folder or file that cannot be written: the store runs in memory for the
//    run, keeping whatever the file held;
//  - a write that fails later (disk full, file made read-only): logged once,
//    the value is kept, and the store stays in memory for the rest of the run.
// A well-formed table may still hold values the int API cannot carry: whole
// numbers beyond int are clamped to INT_MIN/INT_MAX, and text, real or blob
// values read as absent (the next SetInt of that key replaces them). One error
// line counts them; the file is kept, since the rest of it is good.
#include <chrono>
#include <string>
#include <string_view>

#include "engine/store/SettingsFile.h"
#include "engine/store/SqliteHandles.h"

namespace eng {

class SettingsStore {
 public:
  // Opens DIR/settings.sqlite3, creating DIR and the file when absent. UTCNOW
  // dates the name a damaged file is set aside under.
  void Open(const std::string& dir, std::chrono::system_clock::time_point utcNow);
  // No file at all: values live for this run only.
  void OpenInMemory();

  int GetInt(std::string_view key) const;  // an absent key reads 0
  bool HasKey(std::string_view key) const;
  void SetInt(std::string_view key, int value);
  // Every value held now (a recording writes them down so a replay starts alike).
  const settings_file::Values& values() const { return values_; }

  // True when changes are not reaching a file (in memory by choice or by fallback).
  bool InMemoryOnly() const;

  // $XDG_DATA_HOME/little-surgeon, else ~/.local/share/little-surgeon.
  static std::string DefaultDataDir();

 private:
  void UseInMemory(const std::string& why);
  void Attach(settings_file::Opened opened);

  settings_file::Values values_;
  std::string path_;
  // Declared in this order so the statement is finalized before its connection closes.
  sqlite::Db db_;
  sqlite::Stmt upsert_;
};

}  // namespace eng
