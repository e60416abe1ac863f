#pragma once
// The settings file on disk: opening it, telling a damaged file from one that
// merely cannot be reached, loading its rows and writing one value.
#include <map>
#include <string>
#include <string_view>

#include "engine/store/SqliteHandles.h"

namespace eng::settings_file {

// Key -> value; std::less<> so lookups by string_view need no allocation.
using Values = std::map<std::string, int, std::less<>>;

enum class Verdict {
  Usable,    // integrity and schema are right; rows are loaded
  Damaged,   // not a database, failed the quick check, or the wrong schema
  Unusable,  // could not be opened or read (permissions, locks, I/O): not the file's fault
};

// Rows of a well-formed table that do not fit the int API.
struct OddRows {
  int clamped = 0;  // whole numbers outside the int range, clamped to its ends
  int ignored = 0;  // values stored as text, real or blob: read as absent
};

struct Opened {
  sqlite::Db db;
  Verdict verdict = Verdict::Unusable;
  std::string problem;  // why, when not Usable
  Values values;
  OddRows odd;
};

// Opens PATH read-write, creating it. A new (empty) file gets the settings table.
Opened Open(const std::string& path);

// Tries a write in a transaction that is rolled back, so a read-only file or
// folder is found at open rather than at the first change. False with the reason.
bool CanWrite(sqlite3* db, std::string& problem);

// The one statement every change goes through; autocommit makes it atomic on disk.
sqlite::Stmt PrepareUpsert(sqlite3* db);
bool Upsert(sqlite3_stmt* upsert, std::string_view key, int value, std::string& problem);

}  // namespace eng::settings_file
