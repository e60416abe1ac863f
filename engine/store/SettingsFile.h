#pragma once
// The settings file on disk: opening it, telling a damaged file from one that
// merely cannot be reached or is busy, loading its rows and writing values.
#include <map>
#include <string>
#include <string_view>

#include "engine/store/SqliteHandles.h"

namespace eng::settings_file {

// Key -> value; std::less<> so lookups by string_view need no allocation.
using Values = std::map<std::string, int, std::less<>>;

enum class Verdict {
  Usable,    // readable, with a usable settings table; rows are loaded
  Damaged,   // not a database, failed the quick check, or no usable settings table
  Unusable,  // could not be opened or read (permissions, I/O): not the file's fault
  Busy,      // another program held its lock longer than we waited: try again later
};

// Rows of a table that do not fit the int API.
struct OddRows {
  int clamped = 0;  // whole numbers outside the int range, clamped to its ends
  int ignored = 0;  // values stored as text, real or blob: read as absent
};

// A settings table of another shape moved into the game's.
struct Migration {
  bool done = false;
  int kept = 0;     // rows with a key and a value
  int skipped = 0;  // rows without one, or superseded by a later row of the same key
};

struct Opened {
  sqlite::Db db;
  Verdict verdict = Verdict::Unusable;
  std::string problem;  // why, when not Usable
  Values values;
  OddRows odd;
  Migration migration;
  bool writable = false;     // for Usable: a trial write went through
  std::string writeProblem;  // why not
};

// Opens PATH read-write, creating it, waiting up to WAIT_MS for another
// program's lock. A new (empty) file gets the settings table; a table of
// another shape is migrated. Both in one transaction with the reading, so two
// copies of the game starting together cannot both make the table.
Opened Open(const std::string& path, int waitMs);

enum class Write { Done, Busy, Failed };

// The one statement every change goes through.
sqlite::Stmt PrepareUpsert(sqlite3* db);
// Writes every row of ROWS in one transaction, waiting up to WAIT_MS for the
// lock. On Busy or Failed nothing was written, PROBLEM says why.
Write WriteAll(sqlite3* db, sqlite3_stmt* upsert, const Values& rows, int waitMs, std::string& problem);

}  // namespace eng::settings_file
