// The settings panel: it applies the stored switches when its scene loads and
// hides itself; the sound switch sets both sound-manager volumes, the music
// switch mutes the surviving music; close, home, and the choices kept in the
// store across scenes and runs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "game/audio/SoundManager.h"
#include "game/shell/LoadingScript.h"
#include "../shell/ShellTestSupport.h"

namespace {

using shell_test::ShellFixture;

class SoundSettingTest : public ShellFixture {
 protected:
  // The manager is looked up on each call and not kept, so the helpers still reach the current one
  // after another scene has loaded.
  eng::AudioSource& Effects() { return *game::SoundManager::instance->AuioSource; }
  eng::AudioSource& Loop() { return *game::SoundManager::instance->AuioSource2; }
  eng::AudioSource& Music() { return world->FindWithTag("BGAudioSource")->Need<eng::AudioSource>(); }
  // Obj has to find inactive objects too, since the panel is asked for while it is hidden.
  bool PanelShown() { return Obj("SettinngPanel").activeSelf(); }
  // Counts over the whole test, so the click that opened the panel is included: opening it and
  // pressing two buttons gives 3.
  int Clicks() const { return static_cast<int>(OneShots("buttonClick").size()); }
  // A failed assertion here ends only the helper, not the test that called it.
  void OpenPanel(const char* button) {
    Tap(Obj(button));
    ASSERT_TRUE(PanelShown());
  }
  // The operation scenes open with their intro cutscene over the settings
  // button; the continue button takes it away.
  void PassIntro() {
    // A moment on the clock, not a span, so this helper suits a scene loaded at the start of a
    // test. The wait after the tap gives the cutscene time to leave the settings button free.
    RunUntil(8.5);
    Tap(Obj("ContinueBtn1"));
    RunFor(1.5);
  }
  // The sound log entries of this frame and later, from `from` on.
  std::vector<eng::SoundLogEntry> SoundsSince(size_t from) const {
    // Returns a copy, so sounds made later do not change a result already taken. The start index
    // must not be greater than the number of entries captured.
    const auto& all = world->audio().Captured();
    return {all.begin() + static_cast<long>(from), all.end()};
  }
};

// Every scene that holds a panel, with the button that shows it.
struct PanelScene {
  const char* scene;
  const char* settingsButton;
  bool intro;
};
constexpr PanelScene kPanelScenes[] = {
    {"MainMenu", "SettingsBtn", false},       {"SelectionScene", "SettingsBtn", false},
    {"HandScene", "SettingsButton", true},    {"ArmScene", "SettingsButton", true},
    {"AppendexScene", "SettingsButton", true},
};

class PanelInEveryScene : public SoundSettingTest, public ::testing::WithParamInterface<PanelScene> {};

TEST_P(PanelInEveryScene, FirstStartAppliesTheOnSwitchesOnceAndHides) {
  Load(GetParam().scene);
  EXPECT_FALSE(PanelShown()) << "it wakes with its scene and hides itself";
  // The panel logs 1 when it applies the sound switch and 2 when it applies the music switch, so
  // one line of each means one pass over both.
  EXPECT_EQ(CountLog("1"), 1);
  EXPECT_EQ(CountLog("2"), 1);
  EXPECT_EQ(Picture("SoundButton"), "btn_sound_on");
  EXPECT_EQ(Picture("MusicButton"), "btn_music_on");
  EXPECT_EQ(Effects().volume(), 1);
  EXPECT_EQ(Loop().volume(), 1);
  EXPECT_FALSE(Music().mute());
  Step();
  if (GetParam().intro) PassIntro();
  OpenPanel(GetParam().settingsButton);
  EXPECT_EQ(CountLog("1"), 1) << "showing the panel does not apply the switches again";
}

TEST_P(PanelInEveryScene, TheHomeButtonGoesToTheMenuThroughTheLoadingScreen) {
  Load(GetParam().scene);
  Step();
  if (GetParam().intro) PassIntro();
  OpenPanel(GetParam().settingsButton);
  Tap(Obj("HomeButton"));
  const double press = Now();
  RunFor(0.5);
  // Half a second after the press nothing is stored yet; showAds is written later, on the way out
  // of the scene.
  EXPECT_FALSE(world->store().HasKey("showAds"));
  Track(press + 6.5);
  ASSERT_GE(loads.size(), 2u);
  EXPECT_EQ(loads[0].scene, "LoadingScene");
  // The loading screen comes one second after the press, and the menu follows it within the
  // tracked time.
  EXPECT_NEAR(loads[0].time, press + 1, kFrame);
  EXPECT_EQ(loads[1].scene, "MainMenu");
  EXPECT_EQ(world->store().GetInt("showAds"), 5);
}

// The scene name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, PanelInEveryScene, ::testing::ValuesIn(kPanelScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(SoundSettingTest, SwitchingTheSoundOffClicksFirstThenSilencesBothSources) {
  Load("MainMenu");
  Step();
  OpenPanel("SettingsBtn");
  // Taken after the panel has opened, so the click of the settings button is not among the sounds
  // compared.
  const size_t mark = world->audio().Captured().size();
  Tap(Obj("SoundButton"));
  const auto sounds = SoundsSince(mark);
  ASSERT_EQ(sounds.size(), 3u);
  // The click must come first: sent after the volumes had dropped to zero, the press that turns
  // the sound off would be silent.
  EXPECT_EQ(sounds[0].action, "oneshot");
  EXPECT_EQ(sounds[0].clip, "buttonClick");
  EXPECT_EQ(sounds[1].source, "AuioSource");
  EXPECT_EQ(sounds[1].action, "volume=0");
  EXPECT_EQ(sounds[2].source, "AuioSource2");
  EXPECT_EQ(sounds[2].action, "volume=0");
  EXPECT_EQ(sounds[0].gameTime, sounds[2].gameTime) << "in the same frame";
  // The stored values run against intuition: 1 means switched off and 0 means on. The music key
  // works in the same way.
  EXPECT_EQ(world->store().GetInt("Volume"), 1);
  EXPECT_EQ(Picture("SoundButton"), "btn_sound_off");
  EXPECT_EQ(CountLog("0"), 1) << "the stored value before the press";

  Tap(Obj("SoundButton"));
  EXPECT_EQ(world->store().GetInt("Volume"), 0);
  EXPECT_EQ(Effects().volume(), 1);
  EXPECT_EQ(Loop().volume(), 1);
  EXPECT_EQ(Picture("SoundButton"), "btn_sound_on");
  // One of these lines comes from the panel applying its switches at load, the other from this
  // press logging the stored 1 before it writes 0.
  EXPECT_EQ(CountLog("1"), 2);
  EXPECT_EQ(Clicks(), 3);
}

TEST_F(SoundSettingTest, TheMusicSwitchMutesAndUnmutesTheMusic) {
  Load("MainMenu");
  Step();
  OpenPanel("SettingsBtn");
  Tap(Obj("MusicButton"));
  EXPECT_EQ(world->store().GetInt("Music"), 1);
  EXPECT_TRUE(Music().mute());
  // Switching the music off both mutes the source and sets its volume to zero, so switching it on
  // has to undo both.
  EXPECT_EQ(Music().volume(), 0);
  EXPECT_EQ(Picture("MusicButton"), "btn_music_off");
  Tap(Obj("MusicButton"));
  EXPECT_EQ(world->store().GetInt("Music"), 0);
  EXPECT_FALSE(Music().mute());
  EXPECT_EQ(Music().volume(), 1);
  EXPECT_EQ(Picture("MusicButton"), "btn_music_on");
  EXPECT_EQ(Clicks(), 3);
}

TEST_F(SoundSettingTest, StoredValuesOtherThanZeroAndOneLeaveTheSceneAlone) {
  // Stored before the load, because the panel reads the switches when its scene wakes.
  world->store().SetInt("Volume", 7);
  world->store().SetInt("Music", -3);
  Load("SelectionScene");
  EXPECT_FALSE(PanelShown());
  // With values that are neither 0 nor 1 the panel applies neither switch, so neither of its log
  // lines appears.
  EXPECT_EQ(CountLog("1") + CountLog("2"), 0);
  EXPECT_EQ(Effects().volume(), 1);
  EXPECT_FALSE(Music().mute());
  Step();
  OpenPanel("SettingsBtn");
  Tap(Obj("SoundButton"));
  EXPECT_EQ(CountLog("7"), 1);
  EXPECT_EQ(world->store().GetInt("Volume"), 0) << "any value but 0 counts as off, so the press turns it on";
  Tap(Obj("MusicButton"));
  EXPECT_EQ(CountLog("-3"), 1);
  EXPECT_EQ(world->store().GetInt("Music"), 0);
  EXPECT_FALSE(Music().mute());
}

TEST_F(SoundSettingTest, CloseClicksAndHidesThePanel) {
  Load("SelectionScene");
  Step();
  OpenPanel("SettingsBtn");
  Tap(Obj("CloseButton"));
  EXPECT_FALSE(PanelShown());
  // One click from opening the panel and one from closing it.
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(SoundSettingTest, HomePressedTwiceWithinTheSecondLeadsToTheMenuOnce) {
  Load("SelectionScene");
  Step();
  OpenPanel("SettingsBtn");
  Tap(Obj("HomeButton"));
  const double first = Now();
  RunFor(0.4);
  Tap(Obj("HomeButton"));
  // A second load timed from the second press would come 1.4 s after the first one. Tracking to
  // 1.5 s would catch it, so a single load shows that the repeated press started nothing.
  Track(first + 1.5);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].scene, "LoadingScene");
  EXPECT_NEAR(loads[0].time, first + 1, kFrame);
  EXPECT_EQ(game::LoadingScript::sceneName, "MainMenu");
  EXPECT_EQ(world->store().GetInt("showAds"), 5);
  // The repeated press still clicks: one for opening the panel and two for the home button.
  EXPECT_EQ(Clicks(), 3);
}

TEST_F(SoundSettingTest, SoundSwitchedOffStaysOffInTheNextScene) {
  Load("MainMenu");
  Step();
  OpenPanel("SettingsBtn");
  Tap(Obj("SoundButton"));
  // The switch is pressed only in the menu; in the following scenes the panel has to apply the
  // stored value by itself as each one loads.
  for (const char* next : {"SelectionScene", "HandScene"}) {
    Load(next);
    Step();
    EXPECT_EQ(Effects().volume(), 0) << next;
    EXPECT_EQ(Loop().volume(), 0) << next;
    EXPECT_EQ(Picture("SoundButton"), "btn_sound_off") << next;
  }
}

TEST_F(SoundSettingTest, MutedMusicStaysMutedAndPlayingAcrossSceneLoads) {
  Load("MainMenu");
  Step();
  // The reference is kept across loads, which is valid only because the music object survives
  // them. Comparing addresses below proves that it is the same source and not a fresh one.
  eng::AudioSource& music = Music();
  OpenPanel("SettingsBtn");
  Tap(Obj("MusicButton"));
  // Noted after muting, so any later start of the music would raise the count.
  const int plays = CountSound("play", "Music");
  for (const char* next : {"LoadingScene", "SelectionScene", "ArmScene", "MainMenu"}) {
    Load(next);
    Step();
    EXPECT_EQ(&Music(), &music) << next << ": the first music object survives";
    EXPECT_TRUE(music.mute()) << next;
    EXPECT_TRUE(music.isPlaying()) << next;
  }
  EXPECT_EQ(CountSound("play", "Music"), plays) << "never restarted";
}

TEST_F(SoundSettingTest, MusicSwitchedOffIsNotHeardAtLaunch) {
  world->store().SetInt("Music", 1);
  Load(game::kFirstScene);
  RunFor(5.5);
  ASSERT_EQ(world->sceneName(), "MainMenu");
  std::vector<std::string> musicActions;
  for (const auto& e : world->audio().Captured())
    if (e.source == "Music") musicActions.push_back(e.action + "@" + std::to_string(e.gameTime));
  ASSERT_EQ(musicActions.size(), 2u);
  // The time is cut from the first entry and expected in the second as well, so the mute must
  // carry the same timestamp as the start, to six decimals.
  const std::string at = musicActions[0].substr(musicActions[0].find('@'));
  EXPECT_EQ(musicActions[0], "play" + at) << "the music starts with the menu";
  EXPECT_EQ(musicActions[1], "mute=1" + at) << "and is muted in the same instant";
}

// Two runs of the game on one data folder: a World each, as two launches.
class SettingsAcrossRunsTest : public SoundSettingTest {
 protected:
  // The base class sets up first, then Launch replaces its world with one whose store lives in a
  // folder of this test's own.
  void SetUp() override {
    SoundSettingTest::SetUp();
    dir = std::filesystem::path(::testing::TempDir()) /
          ("ls-settings-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    Launch();
  }
  void TearDown() override {
    SoundSettingTest::TearDown();
    std::filesystem::remove_all(dir);
  }
  void Launch() {
    // The game was built on a reference to the world, so it has to go first. In the new launch the
    // store is opened before the game is made, so the game starts with the saved values in place.
    game.reset();
    world.reset();
    world = std::make_unique<eng::World>();
    world->audio().SetCapture(true);
    world->store().Open(dir.string(), world->clock().UtcNow());
    // A store kept only in memory would forget the switches between launches and make the test
    // meaningless.
    ASSERT_FALSE(world->store().InMemoryOnly());
    game = std::make_unique<game::Game>(*world, config);
  }
  std::filesystem::path dir;
};

TEST_F(SettingsAcrossRunsTest, BothSwitchesAreRememberedInTheNextRun) {
  Load("MainMenu");
  Step();
  OpenPanel("SettingsBtn");
  Tap(Obj("SoundButton"));
  Tap(Obj("MusicButton"));
  Launch();
  // Drops the first run's lines, so the counts below belong to the second launch alone.
  eng::Log::ClearCapture();
  Load("MainMenu");
  EXPECT_EQ(CountLog("1"), 1);
  EXPECT_EQ(CountLog("2"), 1);
  EXPECT_EQ(Effects().volume(), 0);
  EXPECT_EQ(Loop().volume(), 0);
  EXPECT_TRUE(Music().mute());
  EXPECT_EQ(Picture("SoundButton"), "btn_sound_off");
  EXPECT_EQ(Picture("MusicButton"), "btn_music_off");
  EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

}  // namespace
