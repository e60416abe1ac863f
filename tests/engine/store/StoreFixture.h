#pragma once
// Shared pieces of the settings store tests: a private folder per test, the
// captured log, a raw SQLite view of the file, and a way to make writes fail
// that works even for root (where permission bits stop nothing).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace store_test {

namespace fs = std::filesystem;

// 2024-03-05 14:15:02 UTC, the clock every damage test runs at.
inline std::chrono::system_clock::time_point FixedNow() {
  using namespace std::chrono;
  return sys_days{year{2024} / March / 5} + hours{14} + minutes{15} + seconds{2};
}
inline constexpr const char* kFixedStamp = "20240305T141502Z";

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetStderr(false);
    eng::Log::SetCapture(true);
    eng::Log::ClearCapture();
    std::string pattern = (fs::temp_directory_path() / "settings-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(dir_, ec))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
    eng::Log::SetCapture(false);
    eng::Log::ClearCapture();
    eng::Log::SetStderr(true);
  }

  std::string Dir() const { return dir_.string(); }
  std::string FilePath() const { return (dir_ / "settings.sqlite3").string(); }

  static std::vector<std::string> ErrorLines() {
    std::vector<std::string> lines;
    for (const eng::LogEntry& e : eng::Log::Captured())
      if (e.level == eng::LogLevel::Error) lines.push_back(e.text);
    return lines;
  }

  fs::path dir_;
};

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs test-side SQL on a file directly (setting up foreign or odd content).
inline void RawExec(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  std::string text = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << text;
}

// Every row of the settings table as the file holds it, read behind the store's back.
inline std::vector<std::pair<std::string, long long>> RawRows(const fs::path& path) {
  std::vector<std::pair<std::string, long long>> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings ORDER BY key", -1, &stmt, nullptr) ==
        SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        rows.emplace_back(std::string(key, sqlite3_column_bytes(stmt, 0)),
                          sqlite3_column_int64(stmt, 1));
      }
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return rows;
}

// While alive, every write to a regular file fails with EFBIG, as on a full
// disk. Nothing may print to a file meanwhile, so assertions go after it ends.
class FileWritesFail {
 public:
  FileWritesFail() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FileWritesFail() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileWritesFail(const FileWritesFail&) = delete;
  FileWritesFail& operator=(const FileWritesFail&) = delete;

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

}  // namespace store_test
