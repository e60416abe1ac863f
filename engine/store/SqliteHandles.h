#pragma once
// Owning handles for SQLite connections and statements, so every early return
// closes what it opened. Only forward declarations here: the public store header
// includes this, and the rest of the engine need not see sqlite3.h.
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng::sqlite {

struct CloseDb {
  void operator()(sqlite3* db) const;
};
struct FinalizeStmt {
  void operator()(sqlite3_stmt* stmt) const;
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// Compiles fixed SQL text; empty on failure (sqlite3_errmsg then says why).
Stmt Prepare(sqlite3* db, std::string_view sql);
// Runs fixed SQL that takes no parameters; the SQLite result code.
int Run(sqlite3* db, std::string_view sql);
// The connection's last error, for log lines.
std::string ErrorText(sqlite3* db);

}  // namespace eng::sqlite
