// A folder or file that cannot be written: the run goes on in memory, with one error line.
#include <fcntl.h>
#include <unistd.h>

#include <functional>

#include "engine/store/SettingsStore.h"
#include "tests/engine/store/StoreFixture.h"

namespace store_test {
namespace {

using eng::SettingsStore;

class SettingsStoreUnwritableTest : public StoreTest {};

// Permission bits stop nobody when the tests run as root; probe rather than guess.
bool PermissionsStopWrites(const fs::path& readOnlyDir) {
  const fs::path probe = readOnlyDir / "probe";
  int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
  if (fd < 0) return true;
  ::close(fd);
  fs::remove(probe);
  return false;
}

TEST_F(SettingsStoreUnwritableTest, AFolderThatCannotBeWrittenFallsBackToMemory) {
  struct Case {
    std::string name;
    std::string dir;
    bool allFileWritesFail = false;  // as on a full disk
  };
  std::vector<Case> cases;
  WriteBytes(dir_ / "plain-file", "x");
  cases.push_back({"a file where the folder should be", (dir_ / "plain-file").string()});
  cases.push_back({"a folder below a regular file", (dir_ / "plain-file" / "data").string()});
  cases.push_back({"a folder below /dev/null", "/dev/null/little-surgeon"});
  cases.push_back({"no file can be written", (dir_ / "full").string(), true});
  const fs::path readOnly = dir_ / "read-only";
  fs::create_directory(readOnly);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  if (PermissionsStopWrites(readOnly)) cases.push_back({"a read-only folder", readOnly.string()});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Log::ClearCapture();
    SettingsStore store;
    {
      std::optional<FileWritesFail> full;
      if (c.allFileWritesFail) full.emplace();
      store.Open(c.dir, FixedNow());
      store.SetInt("music", 1);
      store.SetInt("sound", 2);
    }
    EXPECT_TRUE(store.InMemoryOnly());
    EXPECT_EQ(store.GetInt("music"), 1);
    EXPECT_EQ(store.GetInt("sound"), 2);
    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);  // the writes after it add nothing
    EXPECT_NE(errors[0].find(c.dir), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("in memory"), std::string::npos) << errors[0];
  }
}

TEST_F(SettingsStoreUnwritableTest, AFileThatCanBeReadButNotWrittenStillGivesItsValues) {
  {
    SettingsStore writer;
    writer.Open(Dir(), FixedNow());
    writer.SetInt("music", 1);
  }
  SettingsStore store;
  {
    FileWritesFail full;
    store.Open(Dir(), FixedNow());
    store.SetInt("music", 0);
  }
  EXPECT_TRUE(store.InMemoryOnly());
  EXPECT_EQ(store.GetInt("music"), 0);
  const std::vector<std::string> errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(FilePath()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("cannot be written"), std::string::npos) << errors[0];

  SettingsStore later;
  later.Open(Dir(), FixedNow());
  EXPECT_EQ(later.GetInt("music"), 1);  // the file kept what it had
}

TEST_F(SettingsStoreUnwritableTest, FailedWritesAreLoggedOnceAndTheValuesKept) {
  SettingsStore store;
  store.Open(Dir(), FixedNow());
  store.SetInt("music", 1);
  ASSERT_FALSE(store.InMemoryOnly());
  {
    FileWritesFail full;
    store.SetInt("music", 2);
    store.SetInt("sound", 3);
    store.SetInt("level", 4);
  }
  store.SetInt("level", 5);  // the disk came back, but the run stays in memory
  EXPECT_TRUE(store.InMemoryOnly());
  EXPECT_EQ(store.GetInt("music"), 2);
  EXPECT_EQ(store.GetInt("sound"), 3);
  EXPECT_EQ(store.GetInt("level"), 5);
  const std::vector<std::string> errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(FilePath()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("cannot be written"), std::string::npos) << errors[0];

  // The interrupted write left the file whole, holding the last value that got through.
  eng::Log::ClearCapture();
  SettingsStore later;
  later.Open(Dir(), FixedNow());
  EXPECT_EQ(later.GetInt("music"), 1);
  EXPECT_FALSE(later.HasKey("sound"));
  EXPECT_FALSE(later.InMemoryOnly());
  EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
}  // namespace store_test
