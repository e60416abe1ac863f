/*
 * Turns the argument list into an Options value, or into one error line when an argument cannot be
 * used. ParseCommandLine starts from the defaults, walks the arguments once from left to right and
 * stops at the first bad one. Numbers go through strict helpers that want the whole text to be a
 * number; ranges are then checked per option. Clashes between options are left to the caller.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "game/Operations.h"

namespace {

// "hand, arm, appendix or all": every operation's route, then the whole game.
std::string RouteNames() {
  std::string names;
  for (const game::Operation& op : game::Operations()) names += std::string(op.route) + ", ";
  // Drops the last separator; the size check keeps the subtraction from wrapping when there are no
  // operations.
  if (names.size() >= 2) names.resize(names.size() - 2);
  return names + " or " + game::kFullRouteName;
}

// strtod stops at the first character it cannot use, so 1.5 passes and 1.5x does not. An empty
// string is refused first because it would otherwise pass as 0. Infinity, NaN and overflow such as
// 1e999 fail the finite test. out may change even on failure.
bool ParseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// from_chars takes no sign or leading space and reports overflow, so -1 fails; the end check turns
// away 12x.
bool ParseULL(const std::string& s, unsigned long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

}  // namespace

const char* Usage() {
  return "usage: little-surgeon [--headless] [--scene NAME] [--seed N] [--data-dir DIR]\n"
         "                      [--fixed-dt S] [--time-scale X] [--quit-after SECONDS]\n"
         "                      [--log FILE] [--sound-log FILE] [--autoplay ROUTE]\n"
         "                      [--record FILE] [--replay FILE] [--screenshot T:FILE]...\n"
         "                      [--ads off|demo] [--lang CODE] [--monkey SECONDS] [--fullscreen]\n"
         "                      [--help] [--version]\n";
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // Moving i past the value keeps the loop from reading it as an option of its own.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--scene") { if (!value(o.scene)) return std::nullopt; }
    else if (a == "--data-dir") { if (!value(o.dataDir)) return std::nullopt; }
    else if (a == "--log") { if (!value(o.logFile)) return std::nullopt; }
    else if (a == "--sound-log") { if (!value(o.soundLog)) return std::nullopt; }
    else if (a == "--record") { if (!value(o.record)) return std::nullopt; }
    else if (a == "--replay") { if (!value(o.replay)) return std::nullopt; }
    else if (a == "--lang") { if (!value(o.lang)) return std::nullopt; }
    else if (a == "--autoplay") {
      if (!value(o.autoplay)) return std::nullopt;
      if (!game::FindOperation(o.autoplay) && o.autoplay != game::kFullRouteName) {
        error = "--autoplay takes " + RouteNames() + ", not '" + o.autoplay + "'";
        return std::nullopt;
      }
    } else if (a == "--ads") {
      if (!value(o.ads)) return std::nullopt;
      if (o.ads != "off" && o.ads != "demo") {
        error = "--ads takes off or demo, not '" + o.ads + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseULL(v, o.seed)) { error = "--seed takes a whole number, not '" + v + "'"; return std::nullopt; }
      // The default seed 1 can also be given by hand, so a flag tells the two apart.
      o.seedGiven = true;
    } else if (a == "--fixed-dt") {
      if (!value(v)) return std::nullopt;
      if (!ParseDouble(v, o.fixedDt) || o.fixedDt <= 0 || o.fixedDt > 1) {
        error = "--fixed-dt takes seconds in (0, 1], not '" + v + "'";
        return std::nullopt;
      }
      o.fixedDtGiven = true;
    } else if (a == "--time-scale") {
      if (!value(v)) return std::nullopt;
      if (!ParseDouble(v, o.timeScale) || o.timeScale < 0 || o.timeScale > 100) {
        error = "--time-scale takes a number from 0 to 100, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--quit-after") {
      if (!value(v)) return std::nullopt;
      // Negative values are refused because the default -1 stands for no limit; 0 is a real
      // request.
      if (!ParseDouble(v, o.quitAfter) || o.quitAfter < 0) {
        error = "--quit-after takes seconds, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--monkey") {
      if (!value(v)) return std::nullopt;
      if (!ParseDouble(v, o.monkey) || o.monkey < 0) {
        error = "--monkey takes seconds, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      if (!value(v)) return std::nullopt;
      // The first colon splits, so the file name may hold more: 2.5:a:b.png gives time 2.5 and
      // file a:b.png. An empty time or an empty name is refused.
      size_t colon = v.find(':');
      Screenshot s{};
      if (colon == std::string::npos || colon + 1 >= v.size() || !ParseDouble(v.substr(0, colon), s.time) ||
          s.time < 0) {
        error = "--screenshot takes T:FILE (game seconds, PNG path), not '" + v + "'";
        return std::nullopt;
      }
      s.file = v.substr(colon + 1);
      // Repeats add up here, while for an option with a single value the last one wins.
      o.screenshots.push_back(s);
    } else {
      error = "unknown argument '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}
