#include "engine/store/SettingsFile.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

namespace eng::settings_file {
namespace {

constexpr int kBusyWaitMs = 250;  // another copy of the game may hold the lock briefly

// A damaged file is set aside; anything else (locks, permissions, I/O) leaves it alone.
Verdict VerdictFor(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Verdict::Damaged
                                                                : Verdict::Unusable;
}

bool Fail(Opened& out, int rc) {
  out.verdict = VerdictFor(rc);
  out.problem = sqlite::ErrorText(out.db.get());
  return false;
}

bool Damaged(Opened& out, std::string problem) {
  out.verdict = Verdict::Damaged;
  out.problem = std::move(problem);
  return false;
}

bool SameWord(const unsigned char* text, const char* word) {
  return text && strcasecmp(reinterpret_cast<const char*>(text), word) == 0;
}

bool QuickCheck(Opened& out) {
  sqlite3* db = out.db.get();
  sqlite::Stmt check = sqlite::Prepare(db, "PRAGMA quick_check(1)");
  if (!check) return Fail(out, sqlite3_errcode(db));
  int rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return Fail(out, rc);
  if (!SameWord(sqlite3_column_text(check.get(), 0), "ok")) {
    const unsigned char* first = sqlite3_column_text(check.get(), 0);
    return Damaged(out, std::string("integrity check failed: ") +
                            (first ? reinterpret_cast<const char*>(first) : "no detail"));
  }
  return true;
}

// Exactly key TEXT PRIMARY KEY and value INTEGER NOT NULL. Other tables beside it
// are tolerated (a later version may add some); a settings table shaped
// otherwise is someone else's data, so the file counts as damaged.
bool SchemaRight(Opened& out) {
  sqlite3* db = out.db.get();
  sqlite::Stmt objects = sqlite::Prepare(
      db, "SELECT count(*), coalesce(sum(type = 'table' AND lower(name) = 'settings'), 0) "
          "FROM sqlite_schema");
  if (!objects) return Fail(out, sqlite3_errcode(db));
  int rc = sqlite3_step(objects.get());
  if (rc != SQLITE_ROW) return Fail(out, rc);
  if (sqlite3_column_int(objects.get(), 0) == 0) {
    rc = sqlite::Run(db, "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    return rc == SQLITE_OK || Fail(out, rc);
  }
  if (sqlite3_column_int(objects.get(), 1) == 0) return Damaged(out, "no settings table");

  sqlite::Stmt columns = sqlite::Prepare(db, "PRAGMA table_info(settings)");
  if (!columns) return Fail(out, sqlite3_errcode(db));
  struct Expected {
    const char* name;
    const char* type;
    bool mustBeNotNull;
    int pk;
  };
  static constexpr Expected kColumns[] = {{"key", "TEXT", false, 1}, {"value", "INTEGER", true, 0}};
  size_t seen = 0;
  while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
    sqlite3_stmt* c = columns.get();
    if (seen == std::size(kColumns)) return Damaged(out, "settings table has extra columns");
    const Expected& want = kColumns[seen++];
    bool right = SameWord(sqlite3_column_text(c, 1), want.name) &&
                 SameWord(sqlite3_column_text(c, 2), want.type) &&
                 (!want.mustBeNotNull || sqlite3_column_int(c, 3) == 1) &&
                 sqlite3_column_int(c, 5) == want.pk;
    if (!right) return Damaged(out, "settings table has the wrong columns");
  }
  if (rc != SQLITE_DONE) return Fail(out, rc);
  return seen == std::size(kColumns) || Damaged(out, "settings table has the wrong columns");
}

bool Load(Opened& out) {
  sqlite3* db = out.db.get();
  sqlite::Stmt rows = sqlite::Prepare(db, "SELECT key, value FROM settings");
  if (!rows) return Fail(out, sqlite3_errcode(db));
  int rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    sqlite3_stmt* r = rows.get();
    const unsigned char* key = sqlite3_column_text(r, 0);
    if (!key || sqlite3_column_type(r, 1) != SQLITE_INTEGER) {
      ++out.odd.ignored;
      continue;
    }
    std::string name(reinterpret_cast<const char*>(key), sqlite3_column_bytes(r, 0));
    std::int64_t stored = sqlite3_column_int64(r, 1);
    std::int64_t value = stored < INT_MIN ? INT_MIN : stored > INT_MAX ? INT_MAX : stored;
    if (value != stored) ++out.odd.clamped;
    out.values.insert_or_assign(std::move(name), static_cast<int>(value));
  }
  return rc == SQLITE_DONE || Fail(out, rc);
}

}  // namespace

Opened Open(const std::string& path) {
  Opened out;
  // SQLite's report on a file it cannot create names the wrong cause (its last
  // try is read-only: "No such file"), so make the empty file here and say why not.
  if (access(path.c_str(), F_OK) != 0) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) {
      out.problem = std::strerror(errno);
      return out;
    }
    if (fd >= 0) ::close(fd);
  }
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  out.db.reset(raw);
  if (rc != SQLITE_OK) {
    Fail(out, rc);
    return out;
  }
  sqlite3_busy_timeout(raw, kBusyWaitMs);
  // Rollback journal (the default) with full syncs: a kill at any instant leaves
  // either the old value or the new one, and the file stays a single file at rest.
  rc = sqlite::Run(raw, "PRAGMA synchronous = FULL");
  if (rc != SQLITE_OK) {
    Fail(out, rc);
    return out;
  }
  if (QuickCheck(out) && SchemaRight(out) && Load(out)) out.verdict = Verdict::Usable;
  return out;
}

bool CanWrite(sqlite3* db, std::string& problem) {
  int rc = sqlite::Run(db, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) {
    rc = sqlite::Run(db, "INSERT OR REPLACE INTO settings(key, value) VALUES('write probe', 0)");
    if (rc != SQLITE_OK) problem = sqlite::ErrorText(db);
    // A failed write may already have rolled the transaction back.
    if (!sqlite3_get_autocommit(db)) sqlite::Run(db, "ROLLBACK");
  } else {
    problem = sqlite::ErrorText(db);
  }
  return rc == SQLITE_OK;
}

sqlite::Stmt PrepareUpsert(sqlite3* db) {
  return sqlite::Prepare(db, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
}

bool Upsert(sqlite3_stmt* upsert, std::string_view key, int value, std::string& problem) {
  // An empty view may have no data pointer, which SQLite would store as NULL.
  const char* text = key.data() ? key.data() : "";
  sqlite3_bind_text(upsert, 1, text, static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(upsert, 2, value);
  int rc = sqlite3_step(upsert);
  if (rc != SQLITE_DONE) problem = sqlite::ErrorText(sqlite3_db_handle(upsert));
  sqlite3_reset(upsert);
  sqlite3_clear_bindings(upsert);
  return rc == SQLITE_DONE;
}

}  // namespace eng::settings_file
