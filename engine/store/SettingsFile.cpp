#include "engine/store/SettingsFile.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

#include "engine/store/SettingsSchema.h"

namespace eng::settings_file {
namespace {

bool IsBusy(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A damaged file is set aside; a busy one is tried again; anything else
// (permissions, I/O) leaves it alone.
Verdict VerdictFor(int rc) {
  int primary = rc & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return Verdict::Damaged;
  return IsBusy(rc) ? Verdict::Busy : Verdict::Unusable;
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

void EndTransaction(sqlite3* db) {
  // A failed statement may already have rolled the transaction back.
  if (!sqlite3_get_autocommit(db)) sqlite::Run(db, "ROLLBACK");
}

bool QuickCheck(Opened& out) {
  sqlite3* db = out.db.get();
  sqlite::Stmt check = sqlite::Prepare(db, "PRAGMA quick_check(1)");
  if (!check) return Fail(out, sqlite3_errcode(db));
  int rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return Fail(out, rc);
  const unsigned char* first = sqlite3_column_text(check.get(), 0);
  if (first && std::strcmp(reinterpret_cast<const char*>(first), "ok") == 0) return true;
  return Damaged(out, std::string("integrity check failed: ") +
                          (first ? reinterpret_cast<const char*>(first) : "no detail"));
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

// A write in a transaction that is rolled back, so a read-only file or folder
// is found at open rather than at the first change.
Write TryWrite(sqlite3* db, std::string& problem) {
  int rc = sqlite::Run(db, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK)
    rc = sqlite::Run(db, "INSERT OR REPLACE INTO settings(key, value) VALUES('write probe', 0)");
  if (rc != SQLITE_OK) problem = sqlite::ErrorText(db);
  EndTransaction(db);
  return rc == SQLITE_OK ? Write::Done : IsBusy(rc) ? Write::Busy : Write::Failed;
}

// Moves a table of another shape into the game's and reads it; all or
// nothing. False (rolled back, nothing read) when the file cannot take it.
bool MigrateAndLoad(Opened& out) {
  sqlite3* db = out.db.get();
  Migration moved;
  int rc = settings_schema::Migrate(db, moved.kept, moved.skipped);
  if (rc == SQLITE_OK && Load(out) && (rc = sqlite::Run(db, "COMMIT")) == SQLITE_OK) {
    moved.done = true;
    out.migration = moved;
    return true;
  }
  if (rc == SQLITE_OK) rc = sqlite3_errcode(db);
  out.writeProblem = sqlite::ErrorText(db);
  EndTransaction(db);
  out.values.clear();
  out.odd = {};
  if (IsBusy(rc)) Fail(out, rc);
  return false;
}

// Reads, and makes or migrates the table, under the write lock when it can be
// had: the first launch's check and creation are one step. A file that may
// only be read is read as it is.
void ReadAndShape(Opened& out) {
  sqlite3* db = out.db.get();
  int rc = sqlite::Run(db, "BEGIN IMMEDIATE");
  if (IsBusy(rc)) {
    Fail(out, rc);
    return;
  }
  const bool inTransaction = rc == SQLITE_OK;
  bool ok = QuickCheck(out);
  if (ok) {
    const settings_schema::Inspection seen = settings_schema::Inspect(db);
    switch (seen.shape) {
      case settings_schema::Shape::Right: break;
      case settings_schema::Shape::Empty:
        if ((rc = settings_schema::Create(db)) != SQLITE_OK) ok = Fail(out, rc);
        break;
      case settings_schema::Shape::Variant:
        if (inTransaction && MigrateAndLoad(out)) {
          out.verdict = Verdict::Usable;
          return;
        }
        if (out.verdict == Verdict::Busy) return;
        break;
      case settings_schema::Shape::Unusable:
        ok = seen.rc == SQLITE_OK ? Damaged(out, seen.problem) : Fail(out, seen.rc);
        break;
    }
  }
  ok = ok && Load(out);
  if (ok && !sqlite3_get_autocommit(db) && (rc = sqlite::Run(db, "COMMIT")) != SQLITE_OK) ok = Fail(out, rc);
  EndTransaction(db);
  if (ok) out.verdict = Verdict::Usable;
}

}  // namespace

Opened Open(const std::string& path, int waitMs) {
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
  sqlite3_busy_timeout(raw, waitMs);
  // Rollback journal (the default) with full syncs: a kill at any instant leaves
  // either the old value or the new one, and the file stays a single file at rest.
  rc = sqlite::Run(raw, "PRAGMA synchronous = FULL");
  if (rc != SQLITE_OK) {
    Fail(out, rc);
    return out;
  }
  ReadAndShape(out);
  // A table that could not be migrated is read as it is, but not written to.
  if (out.verdict != Verdict::Usable || !out.writeProblem.empty()) return out;
  switch (TryWrite(raw, out.writeProblem)) {
    case Write::Done: out.writable = true; break;
    case Write::Busy:
      out.verdict = Verdict::Busy;
      out.problem = out.writeProblem;
      break;
    case Write::Failed: break;
  }
  return out;
}

sqlite::Stmt PrepareUpsert(sqlite3* db) {
  return sqlite::Prepare(db, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
}

namespace {

int Upsert(sqlite3_stmt* upsert, std::string_view key, int value) {
  // An empty view may have no data pointer, which SQLite would store as NULL.
  const char* text = key.data() ? key.data() : "";
  sqlite3_bind_text(upsert, 1, text, static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(upsert, 2, value);
  int rc = sqlite3_step(upsert);
  sqlite3_reset(upsert);
  sqlite3_clear_bindings(upsert);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

Write WriteAll(sqlite3* db, sqlite3_stmt* upsert, const Values& rows, int waitMs, std::string& problem) {
  sqlite3_busy_timeout(db, waitMs);
  int rc = sqlite::Run(db, "BEGIN IMMEDIATE");
  for (auto it = rows.begin(); rc == SQLITE_OK && it != rows.end(); ++it) rc = Upsert(upsert, it->first, it->second);
  if (rc == SQLITE_OK) rc = sqlite::Run(db, "COMMIT");
  if (rc == SQLITE_OK) return Write::Done;
  problem = sqlite::ErrorText(db);
  EndTransaction(db);
  return IsBusy(rc) ? Write::Busy : Write::Failed;
}

}  // namespace eng::settings_file
