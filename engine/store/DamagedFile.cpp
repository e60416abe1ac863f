/*
 * Renames a file to a free, UTC-stamped name beside it and hands back either the new name or the
 * reason the rename failed.
 */
#include "engine/store/DamagedFile.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace eng::damaged_file {

std::string UtcStamp(std::chrono::system_clock::time_point utcNow) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(utcNow);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::optional<std::string> SetAside(const std::string& path,
                                    std::chrono::system_clock::time_point utcNow,
                                    std::string& problem) {
  namespace fs = std::filesystem;
  const std::string base = path + ".damaged-" + UtcStamp(utcNow);
  std::string target = base;
  std::error_code ec;
  // An error from exists counts as a free name and ends the loop; rename then sets ec afresh, so
  // its result alone decides.
  for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) {
    problem = ec.message();
    return std::nullopt;
  }
  return target;
}

}  // namespace eng::damaged_file
