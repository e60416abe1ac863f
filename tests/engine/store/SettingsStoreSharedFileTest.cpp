// The settings file shared with another program: tables of another shape keep
// their values, a busy file delays a change without losing it, and a change
// reaches the file even when this run's copy already held that value.
#include <chrono>
#include <thread>

#include "engine/store/SettingsStore.h"
#include "tests/engine/store/StoreFixture.h"

namespace store_test {
namespace {

using eng::SettingsStore;
using Rows = std::vector<std::pair<std::string, long long>>;

// The tests bring the settings file into a state the store did not make itself, by raw SQL or by a
// second connection that holds the write lock, and then run a SettingsStore over it. What the
// store answers is compared with the rows or bytes read straight from disk and with the captured
// error lines. Order matters in the lock tests: the store opens first, the lock is taken next, and
// only then do changes arrive and have to wait.
class SettingsStoreSharedFileTest : public StoreTest {
 protected:
  // Returns the CREATE statement SQLite keeps for the table, or an empty string when the file
  // cannot be opened or holds no such table. The read-only open keeps a check from creating the
  // file it looks for.
  std::string TableSql() const {
    std::string sql;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(FilePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* stmt = nullptr;
      sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_schema WHERE name = 'settings'", -1, &stmt, nullptr);
      // A failed prepare leaves stmt null, so it is tested before the step; finalizing null does
      // nothing.
      if (stmt && sqlite3_step(stmt) == SQLITE_ROW) sql = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      sqlite3_finalize(stmt);
    }
    // A failed open can still hand back a connection, so the close stands outside the if.
    sqlite3_close(db);
    return sql;
  }
};

// Another connection holding the write lock, as a second copy of the game mid-write.
class WriteLock {
 public:
  explicit WriteLock(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    // IMMEDIATE takes the write lock right here. A plain BEGIN would take no lock until its first
    // statement, and the store's writes would go through.
    ok_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~WriteLock() {
    Release();
    sqlite3_close(db_);
  }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  bool ok() const { return ok_; }
  void Release() {
    // Autocommit is 0 only inside a transaction, so the destructor's call after an early Release
    // does nothing.
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }

 private:
  sqlite3* db_ = nullptr;
  bool ok_ = false;
};

TEST_F(SettingsStoreSharedFileTest, ReadableTablesOfAnotherShapeKeepTheirValues) {
  struct Case {
    const char* name;
    const char* sql;
    Rows kept;
    int dropped;
  };
  // In the table without a primary key, the row with the NULL key goes and the later of the two
  // Music rows wins: of three rows, one value is kept and two are dropped. The text '1' reads as a
  // whole number, so that case drops nothing.
  const Case kCases[] = {
      {"nullable value", "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER);"
                         "INSERT INTO settings VALUES('Music', 1), ('Volume', NULL), ('Mode2', 5);",
       {{"Mode2", 5}, {"Music", 1}}, 1},
      {"INT value", "CREATE TABLE settings(key TEXT PRIMARY KEY, value INT NOT NULL);"
                    "INSERT INTO settings VALUES('Music', 1), ('Volume', 1);",
       {{"Music", 1}, {"Volume", 1}}, 0},
      {"an extra column", "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL, note TEXT NOT NULL);"
                          "INSERT INTO settings VALUES('SelectLevel', 2, 'arm done');",
       {{"SelectLevel", 2}}, 0},
      {"no primary key, a key twice", "CREATE TABLE settings(key TEXT, value INTEGER NOT NULL);"
                                      "INSERT INTO settings VALUES('Music', 0), (NULL, 3), ('Music', 1);",
       {{"Music", 1}}, 2},
      {"text values", "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                      "INSERT INTO settings VALUES('Volume', '1');",
       {{"Volume", 1}}, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Without a fresh folder the next CREATE TABLE would fail, because the table of the case
    // before would still be there.
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    eng::Log::ClearCapture();
    RawExec(FilePath(), c.sql);
    {
      SettingsStore store;
      store.Open(Dir(), FixedNow());
      EXPECT_FALSE(store.InMemoryOnly());
      for (const auto& [key, value] : c.kept) EXPECT_EQ(store.GetInt(key), value) << key;
      EXPECT_EQ(store.values().size(), c.kept.size());
      const std::vector<std::string> errors = ErrorLines();
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find("another shape"), std::string::npos) << errors[0];
      EXPECT_NE(errors[0].find(std::to_string(c.kept.size()) + " values kept"), std::string::npos) << errors[0];
      EXPECT_NE(errors[0].find(std::to_string(c.dropped) + " rows"), std::string::npos) << errors[0];
      // Some cases already hold Music and some do not, so this both updates and inserts rows in
      // the migrated table.
      store.SetInt("Music", 7);
    }
    // The comparison is with the statement's exact text, so other quotes or spaces in the store's
    // SQL fail here even when the columns are the same.
    EXPECT_EQ(TableSql(), "CREATE TABLE \"settings\"(key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    // Another shape is not damage: no file is set aside under the damaged name.
    EXPECT_FALSE(fs::exists(dir_ / ("settings.sqlite3.damaged-" + std::string(kFixedStamp))));
    eng::Log::ClearCapture();
    SettingsStore again;
    again.Open(Dir(), FixedNow());
    EXPECT_EQ(again.GetInt("Music"), 7);
    EXPECT_TRUE(ErrorLines().empty());  // migrated once, then a right file
  }
}

// A table of another shape in a file that cannot be written (a full disk):
// it cannot be migrated, but its values are still read, and it stays as it was.
TEST_F(SettingsStoreSharedFileTest, ATableOfAnotherShapeThatCannotBeMigratedIsStillRead) {
  RawExec(FilePath(),
          "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER);"
          "INSERT INTO settings VALUES('Music', 1), ('Volume', NULL);");
  const std::string before = ReadBytes(FilePath());
  SettingsStore store;
  {
    FileWritesFail full;
    store.Open(Dir(), FixedNow());
  }
  EXPECT_EQ(store.GetInt("Music"), 1);
  EXPECT_FALSE(store.HasKey("Volume"));
  EXPECT_TRUE(store.InMemoryOnly());
  EXPECT_EQ(ReadBytes(FilePath()), before);
  EXPECT_FALSE(fs::exists(dir_ / ("settings.sqlite3.damaged-" + std::string(kFixedStamp))));
  const std::vector<std::string> errors = ErrorLines();
  // Only the last error line is examined below, so others may come before it.
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("cannot be written"), std::string::npos) << errors.back();
}

TEST_F(SettingsStoreSharedFileTest, ASetEqualToThisRunsCopyStillReachesTheFile) {
  SettingsStore store;
  store.Open(Dir(), FixedNow());
  store.SetInt("Music", 1);
  // The file now says 0 while the open store's copy still says 1. If SetInt skipped values equal
  // to its copy, the 0 would stay.
  RawExec(FilePath(), "UPDATE settings SET value = 0 WHERE key = 'Music'");  // another copy of the game
  store.SetInt("Music", 1);
  EXPECT_EQ(RawRows(FilePath()), (Rows{{"Music", 1}}));
}

TEST_F(SettingsStoreSharedFileTest, AChangeWhileAnotherProgramWritesWaitsWithoutBlockingAndIsKept) {
  SettingsStore store;
  store.Open(Dir(), FixedNow());
  store.SetInt("Volume", 0);
  WriteLock lock(FilePath());
  ASSERT_TRUE(lock.ok());

  const auto before = std::chrono::steady_clock::now();
  store.SetInt("Volume", 1);
  store.SetInt("Music", 1);
  // Times are handed in by the caller, so the test needs no sleep to pass the retry period, which
  // is measured from this 1.0.
  store.RetryPending(1.0);
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200));  // no wait in a frame
  EXPECT_TRUE(store.HasPending());
  EXPECT_FALSE(store.InMemoryOnly());
  EXPECT_EQ(store.GetInt("Volume"), 1);
  // The lock keeps out writers but not readers, so the old row can be read while the change waits.
  EXPECT_EQ(RawRows(FilePath()), (Rows{{"Volume", 0}}));

  lock.Release();
  int written = 0;
  // Set only after the failed attempts, so it counts just the write that gets through. Two keys
  // are waiting, yet one call is expected.
  store.onWritten = [&written] { ++written; };
  store.RetryPending(1.1);  // sooner than the retry period: nothing is tried
  EXPECT_TRUE(store.HasPending());
  store.RetryPending(1.0 + SettingsStore::kRetryEverySeconds);
  EXPECT_FALSE(store.HasPending());
  EXPECT_EQ(written, 1);
  EXPECT_EQ(RawRows(FilePath()), (Rows{{"Music", 1}, {"Volume", 1}}));
  const std::vector<std::string> errors = ErrorLines();
  // Two sets and a retry met the lock, but the log gets a single line.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("busy"), std::string::npos) << errors[0];
}

TEST_F(SettingsStoreSharedFileTest, ClosingWaitsForALockThatIsReleasedSoon) {
  // Held by pointer so that the closing can be set off at a chosen line, while the lock is still
  // held.
  auto store = std::make_unique<SettingsStore>();
  store->Open(Dir(), FixedNow());
  WriteLock lock(FilePath());
  ASSERT_TRUE(lock.ok());
  store->SetInt("Mode2", 5);
  EXPECT_TRUE(store->HasPending());
  std::thread release([&lock] {
    // This must stay shorter than kCloseWaitMs, or the closing would give up before the lock goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    lock.Release();
  });
  store.reset();  // waits here, at most kCloseWaitMs
  // The thread uses lock by reference, so it has to end before lock leaves scope. Destroying a
  // thread that was not joined would end the whole program.
  release.join();
  EXPECT_EQ(RawRows(FilePath()), (Rows{{"Mode2", 5}}));
  EXPECT_EQ(ErrorLines().size(), 1u);  // the busy line; nothing was lost
}

}  // namespace
}  // namespace store_test
