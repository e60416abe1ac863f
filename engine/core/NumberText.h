#pragma once
// Real numbers to text and back, shortest round-trip, as std::to_chars and
// std::from_chars do. Where the standard library lacks their floating-point
// forms (the libc++ of the browser build's clang 14), the same text is made
// with printf/strtod instead.
#include <string>
#include <string_view>

namespace eng {

// Shortest text that reads back as exactly v ("-5", "3.25", "123456.7").
std::string ShortestText(float v);
std::string ShortestText(double v);

// The whole of `s` as a number (no spaces, no '+', no hex); false otherwise.
bool ParseReal(std::string_view s, float& out);
bool ParseReal(std::string_view s, double& out);

}  // namespace eng
