/*
 * Answers reads from a map in memory and sends each change through a queue to an SQLite file.
 * SetInt updates both maps and flushes; what a lock holds back stays queued until RetryPending, a
 * later SetInt or the destructor gets it through. Two members carry the state: a prepared upsert_
 * means a file is attached, openPending_ means its opening is still to come, and with neither the
 * store lives in memory and queues nothing. Open starts over from an empty store, so it comes
 * before the settings are read.
 */
#include "engine/store/SettingsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/DamagedFile.h"

namespace eng {
namespace {

constexpr const char* kFileName = "settings.sqlite3";
constexpr const char* kAppFolder = "little-surgeon";

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// SQLite's integrity report spans lines; the log takes one line per trouble.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

}  // namespace

// Can wait twice, once to open and once to write. A successful write calls onWritten from here, so
// whatever that callback uses must still be alive.
SettingsStore::~SettingsStore() {
  if (openPending_ && !pending_.empty()) TryOpen(kCloseWaitMs);  // nothing to write: no wait
  Flush(kCloseWaitMs);
  if (!pending_.empty())
    Log::Error("Settings file " + Quoted(path_) + " stayed locked; the last changes could not be written");
}

void SettingsStore::Open(const std::string& dir, std::chrono::system_clock::time_point utcNow) {
  OpenInMemory();
  path_ = (std::filesystem::path(dir) / kFileName).string();
  utcNow_ = utcNow;

  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // A folder that already exists is no error here; the error_code overload reports failures
  // without throwing.
  if (ec)
    return UseInMemory("Settings folder " + Quoted(dir) + " cannot be made (" + ec.message() + ")");
  TryOpen(kOpenWaitMs);
}

// Turns the verdict on the file into the store's state. Busy leaves openPending_ set for another
// try; the other verdicts settle the matter, either in Attach or in memory.
void SettingsStore::TryOpen(int waitMs) {
  using settings_file::Verdict;
  settings_file::Opened opened = settings_file::Open(path_, waitMs);
  if (opened.verdict == Verdict::Busy) {
    openPending_ = true;
    return WaitingForLock(opened.problem);
  }
  openPending_ = false;
  if (opened.verdict == Verdict::Unusable)
    return UseInMemory("Settings file " + Quoted(path_) + " cannot be used (" + opened.problem + ")");
  if (opened.verdict == Verdict::Damaged) {
    const std::string damage = "Settings file " + Quoted(path_) + " is damaged (" + opened.problem + ")";
    opened.db.reset();  // let go of it before renaming
    std::string why;
    // The name carries the time given to Open, even when a later retry is what finds the damage.
    std::optional<std::string> aside = damaged_file::SetAside(path_, utcNow_, why);
    if (!aside) return UseInMemory(damage + " and cannot be moved aside (" + why + ")");
    opened = settings_file::Open(path_, waitMs);
    // Even Busy ends in memory here: the damaged file is already moved, and openPending_ is off.
    if (opened.verdict != Verdict::Usable)
      return UseInMemory(damage + "; moved to " + Quoted(*aside) +
                         ", but a fresh file cannot be made (" + opened.problem + ")");
    Log::Error(OneLine(damage + "; moved to " + Quoted(*aside) + ", starting with fresh settings"));
  }
  Attach(std::move(opened));
}

// Takes over an opened file. The values are installed before the write checks, so a file that can
// only be read still supplies its settings for this run.
void SettingsStore::Attach(settings_file::Opened opened) {
  // What this run set while the file was busy wins over what the file holds.
  settings_file::Values values = std::move(opened.values);
  // If the file holds 5 for a key set to 8 meanwhile, the copy reads 8 and the queue still writes
  // 8. Replacing values_ loses nothing, since while the opening waits SetInt puts each change in
  // both maps.
  for (const auto& [key, value] : pending_) values.insert_or_assign(key, value);
  values_ = std::move(values);
  const settings_file::Migration& moved = opened.migration;
  if (moved.done)
    Log::Error(OneLine("Settings file " + Quoted(path_) + " had a settings table of another shape; " +
                       std::to_string(moved.kept) + " values kept in the game's table, " +
                       std::to_string(moved.skipped) + " rows without a key or value dropped"));
  const settings_file::OddRows& odd = opened.odd;
  if (odd.clamped || odd.ignored)
    Log::Error(OneLine("Settings file " + Quoted(path_) + " has values the game cannot read as int: " +
                       std::to_string(odd.clamped) + " out of range (clamped), " +
                       std::to_string(odd.ignored) + " not whole numbers (ignored)"));

  if (!opened.writable)
    return UseInMemory("Settings file " + Quoted(path_) + " cannot be written (" + opened.writeProblem + ")");
  upsert_ = settings_file::PrepareUpsert(opened.db.get());
  if (!upsert_)
    return UseInMemory("Settings file " + Quoted(path_) + " cannot be written (" +
                       sqlite::ErrorText(opened.db.get()) + ")");
  // Moving the handle keeps the same connection, so the statement prepared on it stays valid.
  db_ = std::move(opened.db);
  Flush(0);
}

// One line per Open: the flag is cleared only in OpenInMemory, so retries several times a second
// do not flood the log.
void SettingsStore::WaitingForLock(const std::string& problem) {
  if (waitLogged_) return;
  waitLogged_ = true;
  Log::Error(OneLine("Settings file " + Quoted(path_) + " is busy (" + problem +
                     "); changes are kept and written once it is free"));
}

// Writes the whole queue in one transaction. Busy leaves the queue as it is for the next try;
// Failed gives up the file.
void SettingsStore::Flush(int waitMs) {
  if (!upsert_ || pending_.empty()) return;
  std::string problem;
  switch (settings_file::WriteAll(db_.get(), upsert_.get(), pending_, waitMs, problem)) {
    case settings_file::Write::Done:
      // Cleared before the callback, so a value that onWritten sets is queued anew and not wiped.
      // Such a SetInt enters Flush again.
      pending_.clear();
      if (onWritten) onWritten();
      break;
    case settings_file::Write::Busy: WaitingForLock(problem); break;
    case settings_file::Write::Failed:
      UseInMemory("Settings file " + Quoted(path_) + " cannot be written (" + problem + ")");
      break;
  }
}

void SettingsStore::RetryPending(double nowSeconds) {
  if (!HasPending() || nowSeconds < nextRetry_) return;
  // A try at 10.00 s allows the next at 10.25 s. Both calls below wait 0 ms, so a held lock does
  // not stall the frame.
  nextRetry_ = nowSeconds + kRetryEverySeconds;
  if (openPending_) TryOpen(0);
  else Flush(0);
}

// Drops the file but leaves values_, so reads go on as before. With upsert_ and openPending_ both
// off, later changes stay in the copy and no retry happens until the next Open.
void SettingsStore::UseInMemory(const std::string& why) {
  Log::Error(OneLine(why + "; settings are kept in memory for this run"));
  openPending_ = false;
  pending_.clear();
  upsert_.reset();
  db_.reset();
}

void SettingsStore::OpenInMemory() {
  upsert_.reset();
  db_.reset();
  values_.clear();
  pending_.clear();
  path_.clear();
  openPending_ = waitLogged_ = false;
  nextRetry_ = 0;
}

// An absent key and a stored 0 look alike here; HasKey tells them apart.
int SettingsStore::GetInt(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  // Without a file to come, queued changes would only pile up.
  if (!upsert_ && !openPending_) return;
  // Written even when the copy already holds it: the file may say otherwise.
  pending_.insert_or_assign(std::string(key), value);
  // Also carries older queued changes. A key set to 1, 2 and 3 while the file is busy is written
  // once, as 3.
  Flush(0);
}

bool SettingsStore::InMemoryOnly() const { return !upsert_; }

std::string SettingsStore::DefaultDataDir() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return (std::filesystem::path(xdg) / kAppFolder).string();
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    // With HOME unset or empty, the user's entry in the password database gives the folder.
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (home && *home) return (std::filesystem::path(home) / ".local/share" / kAppFolder).string();
  return kAppFolder;  // no home at all: beside wherever the game was started
}

}  // namespace eng
