// Reading, writing and keeping settings across runs.
#include "engine/store/SettingsStore.h"

#include <climits>

#include "tests/engine/store/StoreFixture.h"

namespace store_test {
namespace {

using eng::SettingsStore;

// The store tests set integers by key and check them through a second store on the same folder or
// through raw SQL, so a value that lives only in the first store's memory does not pass. An absent
// key reads as 0, which is why HasKey is asked wherever absent and stored 0 must be told apart.
// Inner blocks close the writing store before another one opens the file. The data folder test at
// the end needs no store: it changes environment variables and puts them back.
class SettingsStoreTest : public StoreTest {};

TEST_F(SettingsStoreTest, AbsentKeyReadsZeroAndTheFileIsMade) {
  SettingsStore store;
  store.Open(Dir(), FixedNow());
  EXPECT_EQ(store.GetInt("music"), 0);
  EXPECT_FALSE(store.HasKey("music"));
  EXPECT_FALSE(store.InMemoryOnly());
  EXPECT_TRUE(fs::exists(FilePath()));
  EXPECT_TRUE(RawRows(FilePath()).empty());  // the table is there and the write probe left nothing
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SettingsStoreTest, ValuesPersistAcrossStoresOnTheSameFolder) {
  // The 0 and -1 rows would show a store that takes such values for absent, and the two limits
  // show that the full int range survives the trip through the file.
  const std::pair<const char*, int> kRows[] = {
      {"music", 1}, {"sound", 0}, {"level", -1}, {"max", INT_MAX}, {"min", INT_MIN}};
  {
    SettingsStore first;
    first.Open(Dir(), FixedNow());
    for (auto [key, value] : kRows) first.SetInt(key, value);
    first.SetInt("music", 7);  // the last write wins
  }
  SettingsStore second;
  second.Open(Dir(), FixedNow());
  for (auto [key, value] : kRows) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(second.HasKey(key));  // a stored 0 is present, not absent
    EXPECT_EQ(second.GetInt(key), std::string(key) == "music" ? 7 : value);
  }
  EXPECT_FALSE(second.HasKey("other"));
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SettingsStoreTest, EachChangeReachesTheFileAtOnce) {
  SettingsStore store;
  store.Open(Dir(), FixedNow());
  store.SetInt("sound", 1);
  using Rows = std::vector<std::pair<std::string, long long>>;
  // The store is still open here, so the value got to the file without waiting for a close.
  EXPECT_EQ(RawRows(FilePath()), (Rows{{"sound", 1}}));
  store.SetInt("sound", 0);
  EXPECT_EQ(RawRows(FilePath()), (Rows{{"sound", 0}}));
}

TEST_F(SettingsStoreTest, MissingFoldersAreMade) {
  const fs::path nested = dir_ / "a" / "b" / "c";
  SettingsStore store;
  store.Open(nested.string(), FixedNow());
  store.SetInt("music", 3);
  EXPECT_FALSE(store.InMemoryOnly());
  EXPECT_EQ(RawRows(nested / "settings.sqlite3").size(), 1u);
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SettingsStoreTest, OpeningAnotherFolderForgetsTheFirst) {
  const fs::path a = dir_ / "a", b = dir_ / "b";
  {
    SettingsStore writer;
    writer.Open(b.string(), FixedNow());
    writer.SetInt("only-in-b", 2);
  }
  SettingsStore store;
  store.Open(a.string(), FixedNow());
  store.SetInt("only-in-a", 1);
  // Opening again must drop both the old folder's values and its file: after this, a keeps its one
  // row, and b gets a second one from the set below.
  store.Open(b.string(), FixedNow());
  EXPECT_FALSE(store.HasKey("only-in-a"));
  EXPECT_EQ(store.GetInt("only-in-b"), 2);
  store.SetInt("later", 5);  // writes go to the folder opened last
  EXPECT_EQ(RawRows(b / "settings.sqlite3").size(), 2u);
  EXPECT_EQ(RawRows(a / "settings.sqlite3").size(), 1u);
}

TEST_F(SettingsStoreTest, InMemoryStoreKeepsValuesForTheRunOnly) {
  // A store that was never opened already works, as one that is in memory only.
  SettingsStore unopened;
  EXPECT_TRUE(unopened.InMemoryOnly());
  EXPECT_EQ(unopened.GetInt("music"), 0);

  SettingsStore store;
  store.Open(Dir(), FixedNow());
  store.SetInt("on-disk", 1);
  store.OpenInMemory();
  EXPECT_TRUE(store.InMemoryOnly());
  EXPECT_FALSE(store.HasKey("on-disk"));
  store.SetInt("music", 4);
  EXPECT_EQ(store.GetInt("music"), 4);
  using Rows = std::vector<std::pair<std::string, long long>>;
  // The set of music after the switch must not reach the file, and the switch must not remove what
  // was there.
  EXPECT_EQ(RawRows(FilePath()), (Rows{{"on-disk", 1}}));
  EXPECT_TRUE(ErrorLines().empty());
}

// Keys come from outside; none of them may be read as SQL.
TEST_F(SettingsStoreTest, KeysAreStoredVerbatim) {
  // The explicit length 10 counts 3 letters, the NUL and 6 letters; without it the string would
  // end at the NUL and the key would be just "nul".
  const std::string kKeys[] = {
      "it's",
      "\"quoted\"",
      "'); DROP TABLE settings; --",
      "x' OR '1'='1",
      "a%b_c",
      "a_b_c",  // would match the one above under LIKE
      "",
      "line\nbreak\ttab",
      std::string("nul\0inside", 10),
      "\xc3\xa9t\xc3\xa9 \xe2\x99\xab",  // UTF-8
      std::string(5000, 'k'),
  };
  {
    SettingsStore store;
    store.Open(Dir(), FixedNow());
    int value = 1;
    // Each key gets its own number, from 1 up, so two keys taken for one show as a wrong value:
    // "a%b_c" holds 5 and "a_b_c" holds 6. Starting at 1 keeps 0 for keys that are absent.
    for (const std::string& key : kKeys) store.SetInt(key, value++);
  }
  SettingsStore store;
  store.Open(Dir(), FixedNow());
  int value = 1;
  for (const std::string& key : kKeys) {
    // Cut short so that a failure does not print the key of 5000 letters.
    SCOPED_TRACE(key.substr(0, 40));
    EXPECT_EQ(store.GetInt(key), value++);
  }
  EXPECT_FALSE(store.HasKey("it"));
  // This would be found if a key were cut at its NUL byte on the way in.
  EXPECT_FALSE(store.HasKey("nul"));
  EXPECT_EQ(RawRows(FilePath()).size(), std::size(kKeys));
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SettingsStoreTest, StoredValuesBeyondIntAreClampedAndNonIntegersIgnored) {
  // The table has the store's own shape, so only the rows are odd. SQLite lets an INTEGER column
  // hold text, reals and blobs that do not convert, and integers of 64 bits, so the two large
  // values are stored whole and exceed int only when read.
  RawExec(FilePath(),
          "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
          "INSERT INTO settings VALUES('huge', 1099511627776), ('tiny', -1099511627776),"
          " ('text', 'abc'), ('real', 2.5), ('blob', x'00'), ('fine', 7), ('digits', '12');");
  SettingsStore store;
  store.Open(Dir(), FixedNow());
  EXPECT_EQ(store.GetInt("huge"), INT_MAX);
  EXPECT_EQ(store.GetInt("tiny"), INT_MIN);
  EXPECT_EQ(store.GetInt("fine"), 7);
  EXPECT_EQ(store.GetInt("digits"), 12);  // integer affinity stored it as a number
  for (const char* key : {"text", "real", "blob"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store.HasKey(key));
    EXPECT_EQ(store.GetInt(key), 0);
  }
  const std::vector<std::string> errors = ErrorLines();
  // Five odd rows make one line: two clamped and three ignored.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(FilePath()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("2 out of range"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("3 not whole numbers"), std::string::npos) << errors[0];
  EXPECT_FALSE(store.InMemoryOnly());  // the file is good apart from those rows

  // The store calls this key absent, but its row is still in the file, so the write has to replace
  // a row; a plain INSERT would break the primary key.
  store.SetInt("text", 4);
  SettingsStore again;
  again.Open(Dir(), FixedNow());
  EXPECT_EQ(again.GetInt("text"), 4);
}

// Changes one environment variable for a scope and restores it at the end. It keeps only the
// pointer to the name, so the name must outlive it, as a literal does. The environment belongs to
// the whole process, so other tests would see a value left behind.
class EnvVar {
 public:
  explicit EnvVar(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) saved_ = v;
  }
  // An empty optional means the variable was unset, which is not the same as set to an empty
  // string, so it is removed again rather than set to "".
  ~EnvVar() { saved_ ? setenv(name_, saved_->c_str(), 1) : unsetenv(name_); }
  void Set(const char* value) { value ? setenv(name_, value, 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(SettingsStoreDataDir, FollowsXdgDataHomeElseHome) {
  // A null xdg stands for an unset variable. Only an absolute path is used; unset, empty and
  // relative ones fall back to the folder under HOME.
  struct Case {
    const char* xdg;
    const char* expected;
  };
  const Case kCases[] = {
      {"/srv/data", "/srv/data/little-surgeon"},
      {nullptr, "/home/kid/.local/share/little-surgeon"},
      {"", "/home/kid/.local/share/little-surgeon"},
      {"relative/data", "/home/kid/.local/share/little-surgeon"},  // ignored, as XDG says
  };
  EnvVar xdg("XDG_DATA_HOME"), home("HOME");
  // A fixed HOME keeps the expected paths independent of who runs the tests.
  home.Set("/home/kid");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    xdg.Set(c.xdg);
    EXPECT_EQ(SettingsStore::DefaultDataDir(), c.expected);
  }
}

}  // namespace
}  // namespace store_test
