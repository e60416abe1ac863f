#pragma once
// Setting a damaged settings file aside under a dated name, so nothing the
// player had is destroyed and a fresh file can take its place.
#include <chrono>
#include <optional>
#include <string>

namespace eng::damaged_file {

// "yyyymmddThhmmssZ" in UTC.
std::string UtcStamp(std::chrono::system_clock::time_point utcNow);

// Renames PATH to PATH.damaged-<stamp>; when that name is taken (two damages in
// one second) a "-2", "-3", ... is added rather than overwrite the earlier one.
// The new name, or nothing with the reason in PROBLEM.
std::optional<std::string> SetAside(const std::string& path,
                                    std::chrono::system_clock::time_point utcNow,
                                    std::string& problem);

}  // namespace eng::damaged_file
