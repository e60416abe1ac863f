// The recording file: what it accepts, what it refuses (and where it says the
// fault is), and that what a recorder writes reads back exactly.
#include "game/replay/RecordingFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using game::replay::Entry;
using game::replay::ParseError;
using game::replay::ParseRecording;
using game::replay::Recording;

// Five lines; 'events' would be line 6 and the first event line 7.
const std::string kHead =
    "little-surgeon-recording 1\n"
    "seed 1\n"
    "fixed-dt 0.02\n"
    "scene HandScene\n"
    "ads off\n";
// Relies on kHead being built already, which holds because constants of one file are initialised
// in the order they are defined.
const std::string kHeadEvents = kHead + "events\n";

struct Refused {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  // A std::string and not a char pointer, because one case has a NUL byte inside, where a pointer
  // would end the text early.
  std::string text;
  // Counted from 1. When the text stops too soon it is the last line present: kHead alone gives 5,
  // and the empty text still gives 1.
  int line;
  const char* problem;  // a piece of the message
};

class RefusedFiles : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedFiles, NameTheLineAndTheProblem) {
  const Refused& c = GetParam();
  ParseError error;
  EXPECT_FALSE(ParseRecording(c.text, error).has_value());
  // The line is compared exactly but the message only by a piece of it, so its wording can grow
  // around that piece without breaking a case.
  EXPECT_EQ(error.line, c.line);
  EXPECT_NE(error.problem.find(c.problem), std::string::npos) << error.problem;
  // Recordings may hold arbitrary bytes, and the message quotes from them. Only 0x20 to 0x7e may
  // come through, so bytes outside that range have to be replaced before they are quoted.
  for (char ch : error.problem) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "unprintable in: " << error.problem;
}

INSTANTIATE_TEST_SUITE_P(
    Recording, RefusedFiles,
    ::testing::Values(
        Refused{"Empty", "", 1, "not a recording (expected 'little-surgeon-recording 1')"},
        Refused{"OtherText", "hello world\n", 1, "not a recording"},
        Refused{"LaterVersion", "little-surgeon-recording 2\n", 1, "format version 2 is not one this game reads (1)"},
        Refused{"VersionNotANumber", "little-surgeon-recording one\n", 1, "the format version 'one' is not a number"},
        Refused{"OnlyTheFirstLine", "little-surgeon-recording 1\n", 1, "ends inside the header"},
        Refused{"NoEventsLine", kHead, 5, "ends inside the header (no 'events' line)"},
        Refused{"NoSeed", "little-surgeon-recording 1\nfixed-dt 0.02\nscene A\nads off\nevents\n", 5,
                "the header has no 'seed' line"},
        Refused{"NoAds", "little-surgeon-recording 1\nseed 1\nfixed-dt 0.02\nscene A\nevents\n", 5,
                "the header has no 'ads' line"},
        Refused{"SeedTwice", kHead + "seed 2\n", 6, "'seed' is given twice"},
        Refused{"UnknownHeaderLine", kHead + "colour red\n", 6, "unknown header line 'colour'"},
        Refused{"SeedNegative", "little-surgeon-recording 1\nseed -1\n", 2, "seed takes a whole number, not '-1'"},
        Refused{"SeedTooBig", "little-surgeon-recording 1\nseed 18446744073709551616\n", 2, "seed takes a whole number"},
        Refused{"SeedTwoValues", "little-surgeon-recording 1\nseed 1 2\n", 2, "'seed' takes 1 value, not 2"},
        Refused{"DtZero", "little-surgeon-recording 1\nfixed-dt 0\n", 2, "fixed-dt takes seconds in (0, 1]"},
        Refused{"DtNan", "little-surgeon-recording 1\nfixed-dt nan\n", 2, "fixed-dt takes seconds in (0, 1]"},
        Refused{"DtOverflows", "little-surgeon-recording 1\nfixed-dt 1e400\n", 2, "fixed-dt takes seconds"},
        Refused{"AdsMaybe", "little-surgeon-recording 1\nads maybe\n", 2, "ads takes off or demo, not 'maybe'"},
        Refused{"TimeScaleTooFast", kHead + "time-scale 101\n", 6, "time-scale takes a number from 0 to 100"},
        Refused{"ScreenNoHeight", kHead + "screen 1280\n", 6, "'screen' takes 2 values, not 1"},
        Refused{"ScreenZeroWide", kHead + "screen 0 720\n", 6, "screen takes a width and height from 1 to 16384"},
        Refused{"UtcNotWhole", kHead + "utc-start-ms 1.5\n", 6, "utc-start-ms takes whole milliseconds"},
        Refused{"SettingNotANumber", kHead + "setting Volume loud\n", 6,
                "setting 'Volume' takes a whole number, not 'loud'"},
        Refused{"SettingBeyondInt", kHead + "setting Volume 2147483648\n", 6, "takes a whole number"},
        Refused{"SettingTwice", kHead + "setting Volume 1\nsetting Volume 0\n", 7, "setting 'Volume' is given twice"},
        Refused{"EventsWithAValue", kHead + "events now\n", 6, "'events' takes 0 values, not 1"},
        Refused{"FrameZero", kHeadEvents + "0 down 1 2\n", 7, "starts with a frame from 1 to 1000000000, not '0'"},
        Refused{"FrameNotANumber", kHeadEvents + "soon down 1 2\n", 7, "not 'soon'"},
        Refused{"FrameTooLate", kHeadEvents + "1000000001 down 1 2\n", 7, "starts with a frame"},
        Refused{"FrameWithoutEvent", kHeadEvents + "5\n", 7, "frame 5 has no event"},
        Refused{"UnknownEvent", kHeadEvents + "5 jump 1 2\n", 7, "unknown event 'jump' (down, move, up, dt or screen)"},
        Refused{"DownWithoutY", kHeadEvents + "5 down 1\n", 7, "'down' takes 2 values, not 1"},
        Refused{"DownAtInfinity", kHeadEvents + "5 down inf 2\n", 7, "down takes window pixels x y, not 'inf' '2'"},
        Refused{"MoveFarAway", kHeadEvents + "5 move 1 2e7\n", 7, "move takes window pixels x y"},
        Refused{"FramesGoBack", kHeadEvents + "5 down 1 2\n4 up 1 2\n", 8, "frame 4 comes after frame 5"},
        Refused{"DtZeroInBody", kHeadEvents + "5 dt 0\n", 7, "dt takes seconds in (0, 1]"},
        Refused{"ScreenHuge", kHeadEvents + "5 screen 100000 10\n", 7, "screen takes a width and height"},
        Refused{"NoEnd", kHeadEvents + "5 down 1 2\n", 7, "the file ends without an 'end' line"},
        Refused{"EndWithoutFrames", kHeadEvents + "end\n", 7, "'end' takes 1 value, not 0"},
        Refused{"EndNegative", kHeadEvents + "end -1\n", 7, "end takes a frame count from 0 to 1000000000"},
        Refused{"EndBeforeLastEvent", kHeadEvents + "5 down 1 2\nend 4\n", 8,
                "end 4 comes before the last event (frame 5)"},
        Refused{"LinesAfterEnd", kHeadEvents + "end 10\n11 down 1 2\n", 8, "nothing may follow the 'end' line"},
        Refused{"TooManyFields", kHeadEvents + "5 down 1 2 3 4 5 6 7\n", 7, "too many fields (9)"},
        Refused{"ControlBytesAreNotEchoed", kHead + std::string("\x01\x02\x7f", 3) + " x\n", 6,
                "unknown header line '?\?\?'"},
        Refused{"NulInsideANumber", kHeadEvents + std::string("5 down 1\0 2\n", 12), 7, "not '1?' '2'"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// Gives just the header lines that must be there, so the time scale of 1, the 1920 by 1080 screen
// and the empty settings come from the defaults. An end of 0 with no events is accepted.
TEST(RecordingFile, AMinimalFileTakesTheDefaults) {
  ParseError error;
  auto rec = ParseRecording(kHeadEvents + "end 0\n", error);
  ASSERT_TRUE(rec) << error.line << ": " << error.problem;
  EXPECT_EQ(rec->seed, 1u);
  EXPECT_DOUBLE_EQ(rec->fixedDt, 0.02);
  EXPECT_EQ(rec->scene, "HandScene");
  // The scene's line is kept with the result; in kHead it is the fourth.
  EXPECT_EQ(rec->sceneLine, 4);
  EXPECT_EQ(rec->ads, "off");
  EXPECT_EQ(rec->timeScale, 1);
  EXPECT_EQ(rec->screenWidth, 1920);
  EXPECT_EQ(rec->screenHeight, 1080);
  EXPECT_TRUE(rec->settings.empty());
  EXPECT_TRUE(rec->entries.empty());
  EXPECT_EQ(rec->endFrame, 0);
}

// Mixes all the loose forms in one text: comments before and after 'events', indented or not, runs
// of spaces or tabs between fields, and blank lines even after 'end'. The 'end 3' shares its frame
// with the last event, which is allowed; only an earlier end is refused.
TEST(RecordingFile, CommentsBlankLinesTabsAndWindowsLineEndsAreTaken) {
  const std::string text =
      "little-surgeon-recording 1\r\n# made by hand\r\nseed\t7\r\n\r\nfixed-dt 0.5\r\nscene  MainMenu\r\n"
      "ads demo\r\nevents\r\n  # a pause\r\n3\tdown\t10\t20\r\nend 3\r\n\r\n";
  ParseError error;
  auto rec = ParseRecording(text, error);
  ASSERT_TRUE(rec) << error.line << ": " << error.problem;
  EXPECT_EQ(rec->seed, 7u);
  // An exact match also shows that the carriage return was dropped and the double space did not
  // leave an empty field.
  EXPECT_EQ(rec->scene, "MainMenu");
  ASSERT_EQ(rec->entries.size(), 1u);
  EXPECT_EQ(rec->entries[0].frame, 3);
  EXPECT_EQ(rec->entries[0].input.screen, eng::Vec2(10, 20));
}

TEST(RecordingFile, WhatARecorderWritesReadsBackExactly) {
  Recording h;
  // The largest unsigned 64-bit value, so a seed read through a signed type or a double would come
  // back changed.
  h.seed = 18446744073709551615ull;
  // 1/60 has no finite binary or decimal form, so it survives only if the writer gives enough
  // digits to restore the same double.
  h.fixedDt = 1.0 / 60.0;
  h.scene = "AppendexScene";
  h.ads = "demo";
  h.timeScale = 0.3;
  h.screenWidth = 1280;
  h.screenHeight = 720;
  h.utcStartMs = 1767225600123;
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the lowest int
  // cannot be spelled as one negated int literal.
  h.settings = {{"Music", 1}, {"SelectLevel", -2147483647 - 1}};

  // Two entries share frame 1 and two share frame 9, so equal frames must be accepted and keep
  // their order. The pointer entries leave kind unset and rely on its default.
  std::vector<Entry> entries(5);
  entries[0].frame = 1;
  entries[0].input = {eng::PointerAction::Down, {0.1f, 719.99994f}};
  entries[1].frame = 1;
  // One large and one tiny value, so a fixed number of decimals would lose digits in at least one
  // of them.
  entries[1].input = {eng::PointerAction::Move, {-34028.234f, 1e-7f}};
  entries[2].frame = 2;
  entries[2].kind = Entry::Kind::Dt;
  entries[2].dt = 0.016666666666666666 * 1.0000001;
  entries[3].frame = 9;
  entries[3].kind = Entry::Kind::Screen;
  entries[3].width = 800;
  entries[3].height = 600;
  entries[4].frame = 9;
  entries[4].input = {eng::PointerAction::Up, {1234.5678f, 1.0f / 3.0f}};

  // Put together in file order: header, entries, end. Nothing here adds an 'events' line, so
  // FormatHeader has to supply it for the text to parse.
  std::string text = game::replay::FormatHeader(h);
  for (const Entry& e : entries) text += game::replay::FormatEntry(e);
  // Later than the last event at frame 9, as when a recording runs on after the final input.
  text += game::replay::FormatEnd(12);

  ParseError error;
  auto rec = ParseRecording(text, error);
  ASSERT_TRUE(rec) << error.line << ": " << error.problem << "\n" << text;
  EXPECT_EQ(rec->seed, h.seed);
  EXPECT_EQ(rec->fixedDt, h.fixedDt);  // bit for bit, not nearly
  EXPECT_EQ(rec->scene, h.scene);
  EXPECT_EQ(rec->ads, h.ads);
  EXPECT_EQ(rec->timeScale, h.timeScale);
  EXPECT_EQ(rec->screenWidth, 1280);
  EXPECT_EQ(rec->screenHeight, 720);
  EXPECT_EQ(rec->utcStartMs, h.utcStartMs);
  EXPECT_EQ(rec->settings, h.settings);
  // Has to stop the test on a mismatch, because the loop below indexes both lists by the same
  // number.
  ASSERT_EQ(rec->entries.size(), entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    // Every field is compared whatever the kind, so those a kind does not use must come back at
    // their defaults: a Dt entry, for one, with an untouched pointer position and size.
    EXPECT_EQ(rec->entries[i].frame, entries[i].frame);
    EXPECT_EQ(rec->entries[i].kind, entries[i].kind);
    EXPECT_EQ(rec->entries[i].input.action, entries[i].input.action);
    EXPECT_EQ(rec->entries[i].input.screen, entries[i].input.screen);
    EXPECT_EQ(rec->entries[i].dt, entries[i].dt);
    EXPECT_EQ(rec->entries[i].width, entries[i].width);
    EXPECT_EQ(rec->entries[i].height, entries[i].height);
  }
  EXPECT_EQ(rec->endFrame, 12);
}

// Gives each test a directory of its own under the system's temp path. The test's name is part of
// the path, so two tests running at the same time in separate processes do not share files or
// delete each other's.
class LoadRecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("recording-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Does not fail if the directory is still there from a run that ended before TearDown.
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(LoadRecordingTest, AFaultIsOneLineNamingTheFileAndLine) {
  const std::string file = (dir_ / "junk.rec").string();
  std::ofstream(file) << kHeadEvents << "5 down 1 2\n4 up 1 2\n";
  std::string error;
  EXPECT_FALSE(game::replay::LoadRecording(file, error));
  EXPECT_EQ(error, "replay " + file + " line 8: frame 4 comes after frame 5");
}

TEST_F(LoadRecordingTest, AFileThatCannotBeReadIsOneLine) {
  // Two ways to fail: a path that does not exist, and one that exists but is a directory.
  for (const std::string& file : {(dir_ / "absent.rec").string(), dir_.string()}) {
    std::string error;
    EXPECT_FALSE(game::replay::LoadRecording(file, error));
    // rfind from position 0 tests for a prefix. The reason inside the brackets stays open, since
    // its text may differ between systems.
    EXPECT_EQ(error.rfind("cannot read the replay file '" + file + "' (", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
