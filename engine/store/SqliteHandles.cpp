/*
 * Gives SQLite's connections and statements their owners and wraps preparing, running and error
 * text. Failures come back as an empty handle or a result code.
 */
#include "engine/store/SqliteHandles.h"

#include <sqlite3.h>

#include <cstring>

namespace eng::sqlite {

void CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void FinalizeStmt::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

// Only the first statement in SQL is compiled, so several need separate calls.
Stmt Prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
  return Stmt(raw);
}

int Run(sqlite3* db, std::string_view sql) {
  Stmt stmt = Prepare(db, sql);
  if (!stmt) return sqlite3_errcode(db);
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
  }
  // Completion becomes SQLITE_OK, so callers test one value for success.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ErrorText(sqlite3* db) {
  if (!db) return "out of memory";
  std::string text = sqlite3_errmsg(db);
  // SQLite's own words ("disk I/O error") rarely say which; the system's do.
  if (int err = sqlite3_system_errno(db)) text += std::string(": ") + std::strerror(err);
  return text;
}

}  // namespace eng::sqlite
