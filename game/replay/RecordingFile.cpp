/*
 * Turns the text of a recorded run into a Recording and writes the same grammar back out.
 * LoadRecording gathers the file's bytes and passes them to ParseRecording, where a Reader takes
 * one line at a time, cuts it into tokens and lets its current part decide whether Magic, Header
 * or Body handles them. The first problem ends the reading and leaves a line number and a message.
 * The Format functions must stay in step with the Reader, since each line they write has to pass
 * its checks.
 */
#include "game/replay/RecordingFile.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "engine/core/NumberText.h"

namespace game::replay {

namespace {

// The longest valid line, a pointer event, has 4 tokens; the spare room lets a line of 5 to 8 get
// the message that names its key and the expected count.
constexpr size_t kMaxTokens = 8;
constexpr size_t kMaxEcho = 40;
constexpr float kMaxCoordinate = 1e6f;
constexpr int kMaxScreenSide = 16384;
// 536,870,912 fits even a 32-bit long.
constexpr long kMaxFileBytes = 512L << 20;

// A piece of the file put into an error message: printable, short, one line.
std::string Echo(std::string_view s) {
  std::string out;
  // Works byte by byte, so one UTF-8 letter of two bytes shows as two question marks.
  for (char c : s.substr(0, kMaxEcho)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  if (s.size() > kMaxEcho) out += "...";
  return "'" + out + "'";
}

// A word the file must hold as it is: 'key'. (Built by appending: GCC 12 at -O3
// warns wrongly about inserting in front of a temporary string.)
std::string Quoted(std::string_view key) {
  std::string s(1, '\'');
  s += key;
  s += '\'';
  return s;
}

// Splits on spaces and tabs; more than kMaxTokens pieces are counted, not kept.
size_t Split(std::string_view line, std::string_view (&out)[kMaxTokens]) {
  // "12 down 960 540" gives 4. The pieces are views into the line and last only as long as its
  // text.
  size_t n = 0, i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // Trailing blanks end here; without this an empty token would be counted.
    if (i >= line.size()) break;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    if (n < kMaxTokens) out[n] = line.substr(i, j - i);
    ++n;
    i = j;
  }
  return n;
}

// The whole token must be the number: "12x" fails because parsing stops before the x, yet OUT
// already holds 12 by then, so callers must not use OUT after false. Empty, overflowing and
// '+'-signed text fails too.
template <class T>
bool Whole(std::string_view s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// NaN has to be refused here: the callers' range tests, such as dt <= 0 || dt > 1, are both false
// for it and would let it through.
template <class T>
bool Real(std::string_view s, T& out) {
  return eng::ParseReal(s, out) && std::isfinite(out);
}

std::optional<eng::PointerAction> ActionNamed(std::string_view s) {
  if (s == "down") return eng::PointerAction::Down;
  if (s == "move") return eng::PointerAction::Move;
  if (s == "up") return eng::PointerAction::Up;
  return std::nullopt;
}

const char* ActionName(eng::PointerAction a) {
  switch (a) {
    case eng::PointerAction::Down: return "down";
    case eng::PointerAction::Move: return "move";
    case eng::PointerAction::Up: return "up";
  }
  return "?";
}

bool ScreenSide(std::string_view s, int& out) { return Whole(s, out) && out >= 1 && out <= kMaxScreenSide; }

// Used when reading and when writing. A blank inside a name would make Split see two tokens, so it
// is refused along with control and non-ASCII bytes, whether char is signed or not.
bool ValidKey(std::string_view key) {
  for (char c : key)
    if (c <= 0x20 || c >= 0x7f) return false;
  return !key.empty();
}

// Good for one Read: the part, line count and seen keys carry on from line to line and are not
// reset, and the result is moved out at the end.
class Reader {
 public:
  explicit Reader(ParseError& error) : error_(error) {}

  std::optional<Recording> Read(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() || line_ == 0) {
      size_t nl = text.find('\n', pos);
      std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
      pos = nl == std::string_view::npos ? text.size() : nl + 1;
      ++line_;
      // Split does not treat '\r' as a blank, so with Windows line ends "end 600\r" would
      // otherwise fail as a number.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (!Line(line)) return std::nullopt;
      if (nl == std::string_view::npos) break;
    }
    // Part::Magic cannot be left over here: the first line either moves on to the header or fails.
    if (part_ != Part::Done) {
      Fail(part_ == Part::Body ? "the file ends without an 'end' line"
                               : "the file ends inside the header (no 'events' line)");
      return std::nullopt;
    }
    return std::move(rec_);
  }

 private:
  enum class Part { Magic, Header, Body, Done };

  // Returns false so that a check can report and give up in one return statement.
  bool Fail(std::string problem) {
    error_.line = line_;
    error_.problem = std::move(problem);
    return false;
  }

  bool Line(std::string_view line) {
    std::string_view t[kMaxTokens];
    const size_t n = Split(line, t);
    // Comes before the skipping of blanks and comments, so the magic line must be the very first
    // line.
    if (part_ == Part::Magic) return Magic(n, t);
    // The n == 0 test must come first, as front() on an empty token is undefined. Comments are
    // skipped before the field count, so they may have any number of words.
    if (n == 0 || t[0].front() == '#') return true;
    if (n > kMaxTokens) return Fail("too many fields (" + std::to_string(n) + ")");
    switch (part_) {
      case Part::Header: return Header(n, t);
      case Part::Body: return Body(n, t);
      default: return Fail("nothing may follow the 'end' line");
    }
  }

  bool Magic(size_t n, std::string_view* t) {
    const std::string expected = std::string("expected '") + kMagic + " " + std::to_string(kFormatVersion) + "'";
    if (n != 2 || t[0] != kMagic) return Fail("not a recording (" + expected + ")");
    int version = 0;
    if (!Whole(t[1], version)) return Fail("the format version " + Echo(t[1]) + " is not a number");
    if (version != kFormatVersion)
      return Fail("format version " + std::to_string(version) + " is not one this game reads (" +
                   std::to_string(kFormatVersion) + ")");
    part_ = Part::Header;
    return true;
  }

  // GOT values follow KEY on the line; WANT are needed.
  bool Values(size_t got, size_t want, std::string_view key) {
    if (got == want) return true;
    return Fail(Quoted(key) + " takes " + std::to_string(want) + " value" + (want == 1 ? "" : "s") + ", not " +
                std::to_string(got));
  }

  bool Once(std::string_view key) {
    if (key == "setting") return true;
    // seen_ also serves the "events" line, which looks there for the required keys. Noting the key
    // before its value is checked does no harm, since a bad value ends the reading.
    if (seen_.insert(std::string(key)).second) return true;
    return Fail(Quoted(key) + " is given twice");
  }

  bool Header(size_t n, std::string_view* t) {
    const std::string_view key = t[0];
    if (key == "events") {
      if (!Values(n - 1, 0, key)) return false;
      // The other header lines may be left out; the defaults in Recording then stand, such as time
      // scale 1 and a 1920 by 1080 window.
      for (const char* need : {"seed", "fixed-dt", "scene", "ads"})
        if (!seen_.count(need)) return Fail(std::string("the header has no '") + need + "' line");
      part_ = Part::Body;
      return true;
    }
    if (key == "setting") {
      if (!Values(n - 1, 2, key)) return false;
      int value = 0;
      if (!ValidKey(t[1])) return Fail("setting name " + Echo(t[1]) + " is not printable");
      if (!Whole(t[2], value)) return Fail("setting " + Echo(t[1]) + " takes a whole number, not " + Echo(t[2]));
      // The set only finds duplicates; rec_.settings keeps the order of the file.
      if (!settingKeys_.insert(std::string(t[1])).second) return Fail("setting " + Echo(t[1]) + " is given twice");
      rec_.settings.emplace_back(std::string(t[1]), value);
      return true;
    }
    if (key == "screen") {
      if (!Values(n - 1, 2, key) || !Once(key)) return false;
      if (!ScreenSide(t[1], rec_.screenWidth) || !ScreenSide(t[2], rec_.screenHeight))
        return Fail("screen takes a width and height from 1 to 16384, not " + Echo(t[1]) + " " + Echo(t[2]));
      return true;
    }
    // A new one-value key needs a name here and a branch below; with the name alone its line would
    // be accepted and its value dropped.
    static constexpr std::string_view kSingle[] = {"seed", "fixed-dt", "scene", "ads", "time-scale", "utc-start-ms"};
    bool known = false;
    for (std::string_view k : kSingle) known = known || k == key;
    if (!known) return Fail("unknown header line " + Echo(key));
    if (!Values(n - 1, 1, key)) return false;
    const std::string_view v = t[1];
    if (key == "seed") {
      if (!Once(key)) return false;
      // The seed is unsigned, so "-1" is refused.
      if (!Whole(v, rec_.seed)) return Fail("seed takes a whole number, not " + Echo(v));
    } else if (key == "fixed-dt") {
      if (!Once(key)) return false;
      if (!Real(v, rec_.fixedDt) || rec_.fixedDt <= 0 || rec_.fixedDt > 1)
        return Fail("fixed-dt takes seconds in (0, 1], not " + Echo(v));
    } else if (key == "scene") {
      if (!Once(key)) return false;
      if (!ValidKey(v)) return Fail("scene name " + Echo(v) + " is not printable");
      rec_.scene = std::string(v);
      rec_.sceneLine = line_;
    } else if (key == "ads") {
      if (!Once(key)) return false;
      if (v != "off" && v != "demo") return Fail("ads takes off or demo, not " + Echo(v));
      rec_.ads = std::string(v);
    } else if (key == "time-scale") {
      if (!Once(key)) return false;
      if (!Real(v, rec_.timeScale) || rec_.timeScale < 0 || rec_.timeScale > 100)
        return Fail("time-scale takes a number from 0 to 100, not " + Echo(v));
    } else if (key == "utc-start-ms") {
      if (!Once(key)) return false;
      if (!Whole(v, rec_.utcStartMs)) return Fail("utc-start-ms takes whole milliseconds, not " + Echo(v));
    }
    return true;
  }

  bool Body(size_t n, std::string_view* t) {
    if (t[0] == "end") {
      if (!Values(n - 1, 1, "end")) return false;
      long frame = 0;
      if (!Whole(t[1], frame) || frame < 0 || frame > kMaxFrame)
        return Fail("end takes a frame count from 0 to " + std::to_string(kMaxFrame) + ", not " + Echo(t[1]));
      // Equal is allowed: after a last event at frame 41, "end 41" passes and "end 40" fails. With
      // no events, "end 0" passes.
      if (frame < lastFrame_)
        return Fail("end " + std::to_string(frame) + " comes before the last event (frame " +
                     std::to_string(lastFrame_) + ")");
      rec_.endFrame = frame;
      part_ = Part::Done;
      return true;
    }
    Entry e;
    if (!Whole(t[0], e.frame) || e.frame < 1 || e.frame > kMaxFrame)
      return Fail("an event line starts with a frame from 1 to " + std::to_string(kMaxFrame) + ", not " + Echo(t[0]));
    // Several events may share a frame; they stay in file order.
    if (e.frame < lastFrame_)
      return Fail("frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(lastFrame_));
    // Must precede the use of t[1], and keeps n - 2 below from wrapping around.
    if (n < 2) return Fail("frame " + std::to_string(e.frame) + " has no event");
    const std::string_view what = t[1];
    // A new Entry is already of kind Pointer, so this branch sets only the action and position.
    if (auto action = ActionNamed(what)) {
      if (!Values(n - 2, 2, what)) return false;
      e.input.action = *action;
      if (!Real(t[2], e.input.screen.x) || !Real(t[3], e.input.screen.y) ||
          std::abs(e.input.screen.x) > kMaxCoordinate || std::abs(e.input.screen.y) > kMaxCoordinate)
        return Fail(std::string(what) + " takes window pixels x y, not " + Echo(t[2]) + " " + Echo(t[3]));
    } else if (what == "dt") {
      if (!Values(n - 2, 1, what)) return false;
      e.kind = Entry::Kind::Dt;
      if (!Real(t[2], e.dt) || e.dt <= 0 || e.dt > 1) return Fail("dt takes seconds in (0, 1], not " + Echo(t[2]));
    } else if (what == "screen") {
      if (!Values(n - 2, 2, what)) return false;
      e.kind = Entry::Kind::Screen;
      if (!ScreenSide(t[2], e.width) || !ScreenSide(t[3], e.height))
        return Fail("screen takes a width and height from 1 to 16384, not " + Echo(t[2]) + " " + Echo(t[3]));
    } else {
      return Fail("unknown event " + Echo(what) + " (down, move, up, dt or screen)");
    }
    lastFrame_ = e.frame;
    rec_.entries.push_back(e);
    return true;
  }

  ParseError& error_;
  Recording rec_;
  Part part_ = Part::Magic;
  int line_ = 0;
  // 0 lies below the first valid frame, 1, so the first event passes the order check.
  long lastFrame_ = 0;
  std::set<std::string> seen_;
  std::set<std::string> settingKeys_;
};

}  // namespace

std::optional<Recording> ParseRecording(std::string_view text, ParseError& error) {
  return Reader(error).Read(text);
}

std::optional<Recording> LoadRecording(const std::string& file, std::string& error) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) {
    error = "cannot read the replay file '" + file + "' (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  std::string text;
  char buf[1 << 16];
  size_t got = 0;
  bool tooLarge = false;
  // fread gives 0 both at the end and on an error, hence the ferror call after the loop.
  while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) {
    text.append(buf, got);
    if (static_cast<long>(text.size()) > kMaxFileBytes) {
      tooLarge = true;
      break;
    }
  }
  const bool readFailed = std::ferror(f) != 0;
  // Saved before fclose, which may change errno.
  const int readErrno = errno;
  std::fclose(f);
  if (tooLarge || readFailed) {
    error = "cannot read the replay file '" + file + "' (" +
            (tooLarge ? "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB" : std::strerror(readErrno)) + ")";
    return std::nullopt;
  }
  ParseError pe;
  std::optional<Recording> rec = ParseRecording(text, pe);
  if (!rec) error = "replay " + file + " line " + std::to_string(pe.line) + ": " + pe.problem;
  return rec;
}

std::string FormatHeader(const Recording& h) {
  std::string s = std::string(kMagic) + " " + std::to_string(kFormatVersion) + "\n";
  s += "seed " + std::to_string(h.seed) + "\n";
  s += "fixed-dt " + eng::ShortestText(h.fixedDt) + "\n";
  s += "scene " + h.scene + "\n";
  s += "ads " + h.ads + "\n";
  s += "time-scale " + eng::ShortestText(h.timeScale) + "\n";
  s += "screen " + std::to_string(h.screenWidth) + " " + std::to_string(h.screenHeight) + "\n";
  s += "utc-start-ms " + std::to_string(h.utcStartMs) + "\n";
  // A name with a blank, such as "A B", would be read back as three values where "setting" takes
  // two and spoil the whole recording, so such a setting is left out.
  for (const auto& [key, value] : h.settings)
    if (ValidKey(key)) s += "setting " + key + " " + std::to_string(value) + "\n";
  s += "events\n";
  return s;
}

// Writes only the fields that belong to the entry's kind. Entries must be written in frame order,
// or Body refuses them.
std::string FormatEntry(const Entry& e) {
  std::string s = std::to_string(e.frame) + " ";
  switch (e.kind) {
    case Entry::Kind::Pointer:
      s += std::string(ActionName(e.input.action)) + " " + eng::ShortestText(e.input.screen.x) + " " +
           eng::ShortestText(e.input.screen.y);
      break;
    case Entry::Kind::Dt: s += "dt " + eng::ShortestText(e.dt); break;
    case Entry::Kind::Screen: s += "screen " + std::to_string(e.width) + " " + std::to_string(e.height); break;
  }
  return s + "\n";
}

// FRAME must not be below the last entry's frame, or the reader refuses the line.
std::string FormatEnd(long frame) { return "end " + std::to_string(frame) + "\n"; }

}  // namespace game::replay
