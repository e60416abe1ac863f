/*
 * Turns a page's query string into the Options a command line would give, by rewriting key=value
 * pairs as --key value arguments for ParseCommandLine. Pairs that pass a trial parse are collected
 * and parsed together at the end; a refused pair leaves one line in errors.
 */
#include "app/QueryOptions.h"

#include <cctype>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A % without two hex digits after it stays as written; %41 becomes 4 * 16 + 1 = 65, the letter A.
std::string Decoded(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

bool Known(std::string_view key) {
  for (std::string_view k : QueryKeys())
    if (k == key) return true;
  return false;
}

}  // namespace

// A key listed here must name an option that takes a value, since a value argument is sent along
// with it.
const std::vector<std::string_view>& QueryKeys() {
  static const std::vector<std::string_view> keys = {"scene", "seed", "ads", "autoplay", "fixed-dt", "lang"};
  return keys;
}

Options OptionsFromQuery(std::string_view query, std::vector<std::string>& errors) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<std::string> args;
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    // npos + 1 would wrap to 0 and leave query unchanged, so the last pair needs its own case to
    // end the loop.
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    if (pair.empty()) continue;
    const size_t eq = pair.find('=');
    // Splitting comes before decoding, so an encoded & or = stays part of its key or value.
    const std::string key = Decoded(pair.substr(0, eq));
    const std::string value = eq == std::string_view::npos ? "" : Decoded(pair.substr(eq + 1));
    if (!Known(key)) {
      errors.push_back("query option '" + key + "' is not one the game takes; ignored");
      continue;
    }
    // Each pair is tried alone first, so one bad value does not cost the others.
    std::string error;
    if (!ParseCommandLine({"--" + key, value}, error)) {
      errors.push_back("query option " + key + "='" + value + "' ignored (" + error + "); the default is used");
      continue;
    }
    args.push_back("--" + key);
    args.push_back(value);
  }
  std::string error;
  auto parsed = ParseCommandLine(args, error);
  return parsed ? *parsed : Options{};
}
