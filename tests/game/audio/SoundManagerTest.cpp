// The scene's sound manager and the music that survives scene loads.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/audio/BGsoundController.h"
#include "game/audio/SoundManager.h"
#include "support/GameFixture.h"

namespace {

class SoundManagerTest : public testing_support::GameFixture {};

TEST_F(SoundManagerTest, OneShotsOverlapAndTheLoopKeepsOneClip) {
  Load("HandScene");
  Step();
  game::SoundManager& sm = game::Sound();
  // Both effects go to the same source, and the second must not cut off the first.
  sm.PlayEffect(sm.TaskCompleteSound);
  sm.PlayEffect(sm.Victory);
  EXPECT_EQ(OneShots("TaskCompleteSound").size(), 1u);
  EXPECT_EQ(OneShots("Victory").size(), 1u);
  EXPECT_TRUE(sm.AuioSource->isPlaying());
  // Victory is the longer of the two clips, so once it has run out the source has nothing left to
  // play.
  RunFor(sm.Victory->duration + 0.05);
  EXPECT_FALSE(sm.AuioSource->isPlaying()) << "a one-shot sounds for its clip's length";

  // Callers may ask for the loop on each frame; as long as the same clip is running, the call must
  // not start it again.
  for (int i = 0; i < 50; ++i) {
    sm.PlayLoop(sm.CottonRubingSound);
    Step();
  }
  EXPECT_EQ(CountSound("play", "CottonRubingSound"), 1) << "repeated calls leave the loop running";
  EXPECT_TRUE(sm.AuioSource2->isPlaying());
  sm.StopLoop();
  EXPECT_FALSE(sm.AuioSource2->isPlaying());
  // Stopping also takes the clip off the source, and doing it twice changes nothing.
  EXPECT_EQ(sm.AuioSource2->clip, nullptr);
  sm.StopLoop();  // while idle: stays idle, no clip
  EXPECT_EQ(sm.AuioSource2->clip, nullptr);
}

TEST_F(SoundManagerTest, SilentEffectsStillRun) {
  Load("HandScene");
  Step();
  game::SoundManager& sm = game::Sound();
  sm.AuioSource->SetVolume(0);
  sm.PlayEffect(sm.DoingSound);
  // Volume does not decide whether an effect is started: at zero it still runs, only unheard.
  EXPECT_TRUE(sm.AuioSource->isPlaying());
}

TEST_F(SoundManagerTest, MusicSurvivesLoadsWithoutRestartAndNewCopiesLeave) {
  Load("HandScene");
  Step();
  eng::SceneObject* music = world->FindWithTag("BGAudioSource");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(game::BGsoundController::Instance(), music->Get<game::BGsoundController>());
  world->LoadScene("ArmScene");
  Step();
  world->LoadScene("LoadingScene");
  Step(3);
  EXPECT_EQ(world->FindWithTag("BGAudioSource"), music) << "the first music object is the one that stays";
  int musicObjects = 0;
  // The tag lookup returns a single object, so a leftover second copy shows up only by walking
  // through all objects.
  world->ForEachObject([&](eng::SceneObject& o) { musicObjects += o.tag == "BGAudioSource" ? 1 : 0; });
  EXPECT_EQ(musicObjects, 1);
  EXPECT_EQ(CountSound("play", "Music"), 1) << "the music never restarts";
  EXPECT_TRUE(music->Need<eng::AudioSource>().isPlaying());
}

}  // namespace
