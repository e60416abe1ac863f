#pragma once
// The browser build's options: the page's URL query (?scene=HandScene&seed=3)
// means what the command line means. A page cannot refuse to start the way a
// command can, so a bad value is one error line naming it and its default is kept.
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

// The query keys a page takes, each the command-line option of the same name.
const std::vector<std::string_view>& QueryKeys();

// Parses "?a=1&b=2" (the leading '?' optional; %XX and '+' decoded). Each
// problem is one line in `errors`; the options keep their defaults for it.
Options OptionsFromQuery(std::string_view query, std::vector<std::string>& errors);
