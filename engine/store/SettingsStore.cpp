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

void SettingsStore::Open(const std::string& dir, std::chrono::system_clock::time_point utcNow) {
  OpenInMemory();
  path_ = (std::filesystem::path(dir) / kFileName).string();

  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec)
    return UseInMemory("Settings folder " + Quoted(dir) + " cannot be made (" + ec.message() + ")");

  settings_file::Opened opened = settings_file::Open(path_);
  if (opened.verdict == settings_file::Verdict::Unusable)
    return UseInMemory("Settings file " + Quoted(path_) + " cannot be used (" + opened.problem + ")");
  if (opened.verdict == settings_file::Verdict::Damaged) {
    const std::string damage = "Settings file " + Quoted(path_) + " is damaged (" + opened.problem + ")";
    opened.db.reset();  // let go of it before renaming
    std::string why;
    std::optional<std::string> aside = damaged_file::SetAside(path_, utcNow, why);
    if (!aside) return UseInMemory(damage + " and cannot be moved aside (" + why + ")");
    opened = settings_file::Open(path_);
    if (opened.verdict != settings_file::Verdict::Usable)
      return UseInMemory(damage + "; moved to " + Quoted(*aside) +
                         ", but a fresh file cannot be made (" + opened.problem + ")");
    Log::Error(OneLine(damage + "; moved to " + Quoted(*aside) + ", starting with fresh settings"));
  }
  Attach(std::move(opened));
}

void SettingsStore::Attach(settings_file::Opened opened) {
  values_ = std::move(opened.values);
  const settings_file::OddRows& odd = opened.odd;
  if (odd.clamped || odd.ignored)
    Log::Error(OneLine("Settings file " + Quoted(path_) + " has values the game cannot read as int: " +
                       std::to_string(odd.clamped) + " out of range (clamped), " +
                       std::to_string(odd.ignored) + " not whole numbers (ignored)"));

  std::string problem;
  if (!settings_file::CanWrite(opened.db.get(), problem))
    return UseInMemory("Settings file " + Quoted(path_) + " cannot be written (" + problem + ")");
  upsert_ = settings_file::PrepareUpsert(opened.db.get());
  if (!upsert_)
    return UseInMemory("Settings file " + Quoted(path_) + " cannot be written (" +
                       sqlite::ErrorText(opened.db.get()) + ")");
  db_ = std::move(opened.db);
}

void SettingsStore::UseInMemory(const std::string& why) {
  Log::Error(OneLine(why + "; settings are kept in memory for this run"));
  upsert_.reset();
  db_.reset();
}

void SettingsStore::OpenInMemory() {
  upsert_.reset();
  db_.reset();
  values_.clear();
  path_.clear();
}

int SettingsStore::GetInt(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;  // nothing new to persist
  if (it == values_.end())
    values_.emplace(std::string(key), value);
  else
    it->second = value;
  if (!upsert_) return;

  std::string problem;
  if (!settings_file::Upsert(upsert_.get(), key, value, problem))
    UseInMemory("Settings file " + Quoted(path_) + " cannot be written (" + problem + ")");
}

bool SettingsStore::InMemoryOnly() const { return !upsert_; }

std::string SettingsStore::DefaultDataDir() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return (std::filesystem::path(xdg) / kAppFolder).string();
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (home && *home) return (std::filesystem::path(home) / ".local/share" / kAppFolder).string();
  return kAppFolder;  // no home at all: beside wherever the game was started
}

}  // namespace eng
