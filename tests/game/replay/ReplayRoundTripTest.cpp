// Record a run, play it back without whatever drove it (the bot, the monkey),
// and the game says and plays exactly the same things at the same instants.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/Game.h"
#include "game/replay/InputSession.h"

namespace {

namespace fs = std::filesystem;
using game::replay::Recording;

// Runs the game headless inside the test process and compares what two runs wrote. A Drive says
// what steers a run, Play turns it into a RunLogs of text lines, and Load reads back a recording
// that such a run left on disk. Handing that Recording to Play again gives the second run to
// compare, line by line. Log capture belongs to the whole process while sound capture belongs to a
// World, so Play calls must follow one another, not overlap.
constexpr double kDt = 1.0 / 60.0;
constexpr int64_t kUtcStartMs = 1767225600000;  // 2026-01-01 00:00 UTC

struct RunLogs {
  std::vector<std::string> log;    // as --log writes it
  std::vector<std::string> sound;  // as --sound-log writes it
  long frames = 0;
  int exitCode = -1;
};

// With replay set, Play takes the scene, world seed and settings from the recording and ignores
// those given here. The tests fill this with designated initializers, which must follow the order
// of the fields, so moving a field can stop them compiling.
struct Drive {
  std::string scene{};
  std::string autoplay{};
  double monkeySeconds = -1;
  uint64_t seed = 1;
  const Recording* replay = nullptr;
  std::string recordTo{};
  std::vector<std::pair<std::string, int>> settings{};
  // Called before every frame (a window changing size, a frame running long...).
  std::function<double(eng::World&)> frameLength{};
  long frames = -1;  // stop after this many, when no replay or monkey ends the run
};

// Rounds to milliseconds, so differences too small to show there do not count when runs are
// compared: 1/60 s becomes 0.017.
std::string Fixed3(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", t);
  return buf;
}

// What main does for a headless run, in the test's process.
RunLogs Play(const Drive& s) {
  eng::Log::SetStderr(false);
  eng::Log::SetCapture(true);
  eng::Log::ClearCapture();
  RunLogs run;
  {
    // The world lives in its own block so that it is destroyed before the log is read; lines
    // written during teardown are then compared too. The sounds sit inside the world and have to
    // be copied out before the block ends.
    eng::World world;
    world.audio().SetCapture(true);
    world.random().Seed(s.replay ? s.replay->seed : s.seed);
    // Ties the wall clock to the world's own time, so a run does not depend on when the test is
    // started: 90 s into a run it is 00:01:30 UTC.
    world.clock().SetUtcSource([&clock = world.clock()] {
      using namespace std::chrono;
      return system_clock::time_point(milliseconds(kUtcStartMs)) +
             duration_cast<system_clock::duration>(duration<double>(clock.realTime()));
    });
    for (const auto& [key, value] : s.replay ? s.replay->settings : s.settings) world.store().SetInt(key, value);
    game::GameConfig config;
    config.autoplay = s.autoplay;
    config.headless = true;
    game::Game g(world, config);
    game::replay::InputSession input(world);
    const std::string scene = s.replay ? s.replay->scene : s.scene;
    if (s.replay) input.Replay(*s.replay);
    if (s.monkeySeconds >= 0) input.AddMonkey(s.seed, s.monkeySeconds);
    if (!s.recordTo.empty()) {
      std::string error;
      EXPECT_TRUE(input.Record(s.recordTo, game::replay::HeaderOf(world, s.seed, kDt, scene, "demo", kUtcStartMs),
                               error))
          << error;
    }
    world.LoadSceneNow(scene);
    // Besides an exit code, three things end a run: the input is over, the frame limit is reached,
    // or an hour of game time has passed, which keeps a run without an end from hanging.
    while (!input.Over() && world.clock().time() < 3600 && world.clock().frame() != s.frames) {
      // The callback runs before the tick, so what it queues or resizes is in place for that very
      // frame. When it is set NextDt is not asked, and the callback alone gives the frame length,
      // in a replay as well.
      world.Tick(s.frameLength ? s.frameLength(world) : input.NextDt(kDt));
      if ((run.exitCode = g.ExitCode()) >= 0) break;
    }
    input.Finish();
    run.frames = world.clock().frame();
    for (const eng::SoundLogEntry& e : world.audio().Captured())
      run.sound.push_back(Fixed3(e.gameTime) + "\t" + e.scene + "\t" + e.source + "\t" + e.action + "\t" + e.clip);
  }
  for (const eng::LogEntry& e : eng::Log::Captured())
    run.log.push_back(Fixed3(e.gameTime) + "\t" + e.scene + "\t" + (e.level == eng::LogLevel::Error ? "error" : "info") +
                      "\t" + e.text);
  eng::Log::SetCapture(false);
  eng::Log::ClearCapture();
  eng::Log::SetStderr(true);
  return run;
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class ReplayRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("replay-round-trip-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Recording Load(const fs::path& file) {
    std::string error;
    auto rec = game::replay::LoadRecording(file.string(), error);
    EXPECT_TRUE(rec) << error;
    return rec ? *rec : Recording{};
  }

  // The sizes are asserted first so that indexing b stays in range, and the first differing line
  // ends the comparison. Exit codes are left out because a replay runs without the bot.
  static void ExpectSame(const RunLogs& a, const RunLogs& b) {
    EXPECT_EQ(a.frames, b.frames);
    ASSERT_EQ(a.log.size(), b.log.size());
    for (size_t i = 0; i < a.log.size(); ++i) ASSERT_EQ(a.log[i], b.log[i]) << "log line " << i + 1;
    ASSERT_EQ(a.sound.size(), b.sound.size());
    for (size_t i = 0; i < a.sound.size(); ++i) ASSERT_EQ(a.sound[i], b.sound[i]) << "sound line " << i + 1;
  }

  fs::path dir_;
};

TEST_F(ReplayRoundTrip, TheHandBotsInputAloneRepeatsTheOperation) {
  Drive bot{.scene = "HandScene", .autoplay = "hand", .recordTo = (dir_ / "hand.rec").string()};
  bot.settings = {{"Music", 1}};  // a muted start must come back muted
  const RunLogs recorded = Play(bot);
  ASSERT_EQ(recorded.exitCode, 0) << "the hand route did not finish";

  const Recording rec = Load(dir_ / "hand.rec");
  EXPECT_EQ(rec.endFrame, recorded.frames);
  EXPECT_GT(rec.entries.size(), 20u);
  EXPECT_EQ(rec.settings, bot.settings);

  const RunLogs replayed = Play({.replay = &rec});
  ExpectSame(recorded, replayed);
  EXPECT_EQ(replayed.exitCode, -1);  // no bot: the replay ends by running out of frames
}

TEST_F(ReplayRoundTrip, TheMonkeyIsSeededAndItsRunsReplay) {
  const RunLogs first = Play({.scene = "SplashScene", .monkeySeconds = 90, .seed = 5, .recordTo = (dir_ / "a.rec").string()});
  Play({.scene = "SplashScene", .monkeySeconds = 90, .seed = 5, .recordTo = (dir_ / "b.rec").string()});
  Play({.scene = "SplashScene", .monkeySeconds = 90, .seed = 6, .recordTo = (dir_ / "c.rec").string()});
  EXPECT_EQ(ReadText(dir_ / "a.rec"), ReadText(dir_ / "b.rec"));
  EXPECT_NE(ReadText(dir_ / "a.rec"), ReadText(dir_ / "c.rec"));

  const Recording rec = Load(dir_ / "a.rec");
  EXPECT_EQ(rec.endFrame, first.frames);
  EXPECT_NEAR(static_cast<double>(first.frames) * kDt, 90, 2 * kDt);  // it stops at its time
  EXPECT_GT(rec.entries.size(), 100u);
  ExpectSame(first, Play({.replay = &rec}));
}

TEST_F(ReplayRoundTrip, FrameLengthsAndWindowSizesComeBackFrameByFrame) {
  // A window run: frames of uneven length, the window resized half way.
  Drive window{.scene = "MainMenu", .monkeySeconds = 20, .seed = 9, .recordTo = (dir_ / "w.rec").string()};
  window.frameLength = [](eng::World& w) {
    // Three frames take 2/60 + 0.025 = 0.0583 s, so 20 s hold about 1,029 frames, some 343 of them
    // long. Frame 400 falls near 7.8 s, well inside the run.
    const long next = w.clock().frame() + 1;
    if (next == 400) w.screen() = eng::Screen{1280, 720};
    return next % 3 == 0 ? 0.025 : kDt;
  };
  const RunLogs recorded = Play(window);

  const Recording rec = Load(dir_ / "w.rec");
  int dts = 0, screens = 0;
  for (const auto& e : rec.entries) {
    dts += e.kind == game::replay::Entry::Kind::Dt;
    screens += e.kind == game::replay::Entry::Kind::Screen;
  }
  EXPECT_GT(dts, 100);
  EXPECT_EQ(screens, 1);
  ExpectSame(recorded, Play({.replay = &rec}));
}

// The temporary stream closes at the end of its statement, so the file is complete before Load
// opens it.
TEST_F(ReplayRoundTrip, LiveInputIsIgnoredWhileReplaying) {
  // Nothing recorded on the main menu for two seconds...
  std::ofstream(dir_ / "still.rec") << "little-surgeon-recording 1\nseed 1\nfixed-dt 0.016666666666666666\n"
                                       "scene MainMenu\nads demo\nevents\nend 120\n";
  const Recording rec = Load(dir_ / "still.rec");
  const RunLogs quiet = Play({.replay = &rec});
  EXPECT_EQ(quiet.frames, 120);
  // ...so fingers all over the screen during the replay change nothing,
  auto poke = [](eng::World& w) {
    // 16 columns by 9 rows make 144 taps in every frame, each pressed and released before the
    // tick.
    for (float x = 60; x < 1920; x += 120)
      for (float y = 60; y < 1080; y += 120) {
        w.QueuePointer({eng::PointerAction::Down, {x, y}});
        w.QueuePointer({eng::PointerAction::Up, {x, y}});
      }
    return kDt;
  };
  ExpectSame(quiet, Play({.replay = &rec, .frameLength = poke}));
  // though they do when nothing is replayed.
  const RunLogs live = Play({.scene = "MainMenu", .frameLength = poke, .frames = 120});
  // Shows that the taps do reach something audible; without this the comparison above could pass
  // on taps that hit nothing.
  EXPECT_NE(live.sound, quiet.sound);
}

}  // namespace
