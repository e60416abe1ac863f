/*
 * Chooses one of two implementations of Shortest and Parse at compile time; the public overloads
 * only select float or double. Both branches have to accept and produce the same text, or builds
 * would disagree.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace eng {

namespace {

#if defined(__cpp_lib_to_chars)
template <class T>
std::string Shortest(T v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : "0";
}

template <class T>
bool Parse(std::string_view s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Stopping early is a failure: "3.25px" ends at the p. The output may already hold 3.25 by then,
  // so it means nothing after false.
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}
#else
template <class T>
T ReadBack(const char* text) {
  // A float must be read back as a float: "0.1" read as a double differs from 0.1f, and the search
  // would run on to needless digits.
  if constexpr (sizeof(T) == sizeof(float)) return std::strtof(text, nullptr);
  else return std::strtod(text, nullptr);
}

template <class T>
std::string Shortest(T v) {
  char buf[64];
  // 9 significant digits are enough to restore any finite float, 17 any finite double.
  const int most = sizeof(T) == sizeof(float) ? 9 : 17;
  for (int digits = 1; digits <= most; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    // For 3.25 this tries "3" and "3.2", then stops at "3.25".
    if (ReadBack<T>(buf) == v) break;
  }
  return buf;
}

template <class T>
bool Parse(std::string_view s, T& out) {
  if (s.empty() || s.front() == '+' || s.front() == ' ' || s.front() == '\t' ||
      s.find_first_of("xX") != std::string_view::npos)
    return false;
  // Copied because strtod needs a terminating null.
  const std::string text(s);
  char* end = nullptr;
  if constexpr (sizeof(T) == sizeof(float)) out = std::strtof(text.c_str(), &end);
  else out = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}
#endif

}  // namespace

std::string ShortestText(float v) { return Shortest(v); }
std::string ShortestText(double v) { return Shortest(v); }
bool ParseReal(std::string_view s, float& out) { return Parse(s, out); }
bool ParseReal(std::string_view s, double& out) { return Parse(s, out); }

}  // namespace eng
