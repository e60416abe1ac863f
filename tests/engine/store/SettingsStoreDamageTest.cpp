// A damaged settings file is set aside under a dated name and replaced by a fresh one.
#include <functional>

#include "engine/store/DamagedFile.h"
#include "engine/store/SettingsStore.h"
#include "tests/engine/store/StoreFixture.h"

namespace store_test {
namespace {

using eng::SettingsStore;

class SettingsStoreDamageTest : public StoreTest {
 protected:
  fs::path AsideName(const std::string& suffix = "") const {
    return dir_ / ("settings.sqlite3.damaged-" + std::string(kFixedStamp) + suffix);
  }

  // The damaged bytes must be kept unchanged under ASIDE, a fresh usable file
  // must take the old name, and exactly one error line must say so.
  void ExpectSetAsideAndFresh(const std::string& original, const fs::path& aside) {
    SettingsStore store;
    store.Open(Dir(), FixedNow());
    EXPECT_FALSE(store.InMemoryOnly());
    EXPECT_FALSE(store.HasKey("music"));
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(ReadBytes(aside), original);

    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(FilePath()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(aside.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("damaged"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];  // SQLite's report spans lines

    store.SetInt("music", 1);
    SettingsStore again;
    again.Open(Dir(), FixedNow());
    EXPECT_EQ(again.GetInt("music"), 1);
    EXPECT_EQ(ErrorLines().size(), 1u);  // the fresh file opens cleanly
  }
};

// Builds a real store file with a few rows, then scribbles over the settings
// table's page so the header is still right but the contents are not.
void WriteCorruptedStore(const fs::path& file) {
  RawExec(file,
          "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
          "INSERT INTO settings VALUES('music', 1), ('sound', 0);");
  std::string bytes = ReadBytes(file);
  ASSERT_GE(bytes.size(), 8192u);
  std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xff');  // page 2: the table's root
  WriteBytes(file, bytes);
}

TEST_F(SettingsStoreDamageTest, DamagedFilesAreSetAsideAndAFreshStoreIsMade) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Case kCases[] = {
      {"garbage bytes",
       [](const fs::path& f) {
         std::string junk;
         while (junk.size() < 6000) junk += "not a database at all \x01\x02\x03 ";
         WriteBytes(f, junk);
       }},
      {"a few stray bytes", [](const fs::path& f) { WriteBytes(f, "hello"); }},
      {"another program's database",
       [](const fs::path& f) { RawExec(f, "CREATE TABLE prefs(k TEXT, v INTEGER); INSERT INTO prefs VALUES('a', 1);"); }},
      {"settings table without a value column",
       [](const fs::path& f) { RawExec(f, "CREATE TABLE settings(key TEXT PRIMARY KEY, v INTEGER NOT NULL);"); }},
      {"settings table without a key column",
       [](const fs::path& f) { RawExec(f, "CREATE TABLE settings(name TEXT PRIMARY KEY, value INTEGER);"); }},
      {"settings as a view",
       [](const fs::path& f) { RawExec(f, "CREATE TABLE t(x); CREATE VIEW settings AS SELECT x AS key, x AS value FROM t;"); }},
      {"corrupted table page", WriteCorruptedStore},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    eng::Log::ClearCapture();
    c.make(FilePath());
    if (HasFatalFailure()) return;
    ExpectSetAsideAndFresh(ReadBytes(FilePath()), AsideName());
  }
}

TEST_F(SettingsStoreDamageTest, AnEarlierDamagedFileOfTheSameSecondIsNotOverwritten) {
  WriteBytes(AsideName(), "earlier");
  WriteBytes(AsideName("-2"), "earlier still");
  WriteBytes(FilePath(), "junk junk junk junk");
  ExpectSetAsideAndFresh("junk junk junk junk", AsideName("-3"));
  EXPECT_EQ(ReadBytes(AsideName()), "earlier");
  EXPECT_EQ(ReadBytes(AsideName("-2")), "earlier still");
}

TEST_F(SettingsStoreDamageTest, AnEmptyFileIsAFreshStoreNotDamage) {
  WriteBytes(FilePath(), "");
  SettingsStore store;
  store.Open(Dir(), FixedNow());
  store.SetInt("music", 2);
  EXPECT_FALSE(store.InMemoryOnly());
  EXPECT_EQ(RawRows(FilePath()).size(), 1u);
  EXPECT_FALSE(fs::exists(AsideName()));
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SettingsStoreDamageTest, ExtraTablesBesideARightSettingsTableAreKept) {
  RawExec(FilePath(),
          "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
          "INSERT INTO settings VALUES('music', 1);"
          "CREATE TABLE later_feature(x);");
  SettingsStore store;
  store.Open(Dir(), FixedNow());
  EXPECT_EQ(store.GetInt("music"), 1);
  EXPECT_FALSE(store.InMemoryOnly());
  EXPECT_FALSE(fs::exists(AsideName()));
  EXPECT_TRUE(ErrorLines().empty());
}

// Another copy of the game holding the file locked is no damage: the file is
// left where and as it is, and once the lock goes the change made meanwhile
// reaches it (the store opens it late, its own change winning).
TEST_F(SettingsStoreDamageTest, AFileLockedLongerThanTheOpenWaitIsOpenedOnceFree) {
  {
    SettingsStore writer;
    writer.Open(Dir(), FixedNow());
    writer.SetInt("music", 1);
    writer.SetInt("sound", 1);
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(FilePath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  SettingsStore store;
  store.Open(Dir(), FixedNow());
  EXPECT_TRUE(store.HasPending());
  store.SetInt("music", 0);
  EXPECT_EQ(store.GetInt("music"), 0);
  store.RetryPending(1);
  EXPECT_TRUE(store.HasPending());

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store.RetryPending(2);
  EXPECT_FALSE(store.HasPending());
  EXPECT_FALSE(store.InMemoryOnly());
  EXPECT_EQ(store.GetInt("sound"), 1);  // read late from the file
  EXPECT_EQ(store.GetInt("music"), 0);  // this run's change wins
  EXPECT_FALSE(fs::exists(AsideName()));
  using Rows = std::vector<std::pair<std::string, long long>>;
  EXPECT_EQ(RawRows(FilePath()), (Rows{{"music", 0}, {"sound", 1}}));
  const std::vector<std::string> errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(FilePath()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("busy"), std::string::npos) << errors[0];
}

TEST(SettingsDamagedFileStamp, IsUtcToTheSecond) {
  using namespace std::chrono;
  struct Case {
    system_clock::time_point at;
    const char* stamp;
  };
  const Case kCases[] = {
      {system_clock::time_point{}, "19700101T000000Z"},
      {FixedNow() + milliseconds{999}, kFixedStamp},  // fractions are dropped, not rounded
      {sys_days{year{2000} / February / 29} + hours{23} + minutes{59} + seconds{59}, "20000229T235959Z"},
  };
  for (const Case& c : kCases) EXPECT_EQ(eng::damaged_file::UtcStamp(c.at), c.stamp);
}

}  // namespace
}  // namespace store_test
