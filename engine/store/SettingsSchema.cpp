/*
 * Classifies the settings table of an open SQLite database and rebuilds one that is declared
 * differently. Inspect counts the schema's objects, then compares the table's columns with the
 * game's declaration; the resulting shape tells the caller whether Create or Migrate applies. With
 * Unusable, a result code of 0 means the content is wrong, any other code that SQLite failed while
 * looking. No statement here begins or commits a transaction, so that stays with the caller.
 */
#include "engine/store/SettingsSchema.h"

#include <sqlite3.h>
#include <strings.h>

#include "engine/store/SqliteHandles.h"

namespace eng::settings_schema {
namespace {

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";

// SQLite ignores ASCII case in names, so KEY and key are one column; a null text matches nothing.
bool SameWord(const unsigned char* text, const char* word) {
  return text && strcasecmp(reinterpret_cast<const char*>(text), word) == 0;
}

struct Column {
  bool seen = false;
  bool right = false;  // declared exactly as the game declares it
};

// Reads the connection's last error, so it must run before another call on DB replaces it.
Inspection Failed(sqlite3* db) { return {Shape::Unusable, sqlite3_errcode(db), sqlite::ErrorText(db)}; }

// What the file holds: no objects at all, or whether a settings table is among them.
Inspection Objects(sqlite3* db, bool& hasTable) {
  sqlite::Stmt objects = sqlite::Prepare(
      db, "SELECT count(*), coalesce(sum(type = 'table' AND lower(name) = 'settings'), 0) FROM sqlite_schema");
  if (!objects) return Failed(db);
  int rc = sqlite3_step(objects.get());
  if (rc != SQLITE_ROW) return {Shape::Unusable, rc, sqlite::ErrorText(db)};
  hasTable = sqlite3_column_int(objects.get(), 1) != 0;
  if (sqlite3_column_int(objects.get(), 0) == 0) return {Shape::Empty, 0, ""};
  if (!hasTable) return {Shape::Unusable, 0, "no settings table"};
  return {Shape::Right, 0, ""};
}

// The count's statement is finalized on return, so Migrate's DROP TABLE does not meet an open
// read.
int CountRows(sqlite3* db, int& rows) {
  sqlite::Stmt count = sqlite::Prepare(db, "SELECT count(*) FROM settings");
  if (!count) return sqlite3_errcode(db);
  int rc = sqlite3_step(count.get());
  if (rc != SQLITE_ROW) return rc;
  rows = sqlite3_column_int(count.get(), 0);
  return SQLITE_OK;
}

}  // namespace

Inspection Inspect(sqlite3* db) {
  bool hasTable = false;
  Inspection found = Objects(db, hasTable);
  if (!hasTable) return found;

  sqlite::Stmt columns = sqlite::Prepare(db, "PRAGMA table_info(settings)");
  if (!columns) return Failed(db);
  Column key, value;
  int count = 0, rc;
  while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
    sqlite3_stmt* c = columns.get();
    ++count;
    const unsigned char* name = sqlite3_column_text(c, 1);
    if (SameWord(name, "key")) {
      key.seen = true;
      // Field 5 is the column's 1-based place in the primary key, 0 outside it: PRIMARY KEY(key,
      // value) gives 1 and 2, so value fails its test and the table is a Variant.
      key.right = SameWord(sqlite3_column_text(c, 2), "TEXT") && sqlite3_column_int(c, 5) == 1;
    } else if (SameWord(name, "value")) {
      value.seen = true;
      value.right = SameWord(sqlite3_column_text(c, 2), "INTEGER") && sqlite3_column_int(c, 3) == 1 &&
                    sqlite3_column_int(c, 5) == 0;
    }
  }
  // An error can end the loop early, and a partial column list must not be judged.
  if (rc != SQLITE_DONE) return {Shape::Unusable, rc, sqlite::ErrorText(db)};
  if (!key.seen || !value.seen) return {Shape::Unusable, 0, "settings table has no key and value columns"};
  return {key.right && value.right && count == 2 ? Shape::Right : Shape::Variant, 0, ""};
}

int Create(sqlite3* db) { return sqlite::Run(db, kCreate); }

int Migrate(sqlite3* db, int& kept, int& skipped) {
  kept = skipped = 0;
  int rows = 0;
  int rc = CountRows(db, rows);
  if (rc != SQLITE_OK) return rc;
  // The new table's column types convert what they can ('1' becomes 1), as
  // they would have had the table been declared the game's way.
  static constexpr const char* kSteps[] = {
      "CREATE TABLE settings_migrating(key TEXT PRIMARY KEY, value INTEGER NOT NULL)",
      ("INSERT OR REPLACE INTO settings_migrating(key, value) "
       "SELECT key, value FROM settings WHERE key IS NOT NULL AND value IS NOT NULL"),
      "DROP TABLE settings",
      "ALTER TABLE settings_migrating RENAME TO settings",
  };
  // A failing step returns at once; only the caller's rollback undoes the steps before it.
  for (const char* step : kSteps)
    if ((rc = sqlite::Run(db, step)) != SQLITE_OK) return rc;
  if ((rc = CountRows(db, kept)) != SQLITE_OK) return rc;
  // Five rows, one with a null key and two sharing a key, give 3 kept and 2 skipped.
  skipped = rows - kept;
  return SQLITE_OK;
}

}  // namespace eng::settings_schema
