// The SDL_mixer backend on SDL's dummy audio driver: every clip gets its
// samples, voices start, loop, change gain and stop, and stopping a voice that
// already ended never silences the newer voice that took its channel.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "frontend/MixerBackend.h"
#include "game/audio/ClipLibrary.h"

namespace {

class MixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (const eng::AudioClip* c : library.All())
      if (!c->loop) {
        clip = *c;
        break;
      }
    ASSERT_FALSE(clip.name.empty());
    unknown.name = "no such clip";
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  game::ClipLibrary library;
  eng::AudioClip clip, unknown;  // unknown: no way to make its samples
};

TEST_F(MixerBackendTest, ClipsGetTheirSamplesAndAreGivenBackAtTheEnd) {
  {
    fe::MixerBackend backend({&clip, &unknown});
    EXPECT_NE(clip.backendData, nullptr);
    EXPECT_EQ(unknown.backendData, nullptr);
    backend.StartVoice(1, 1, unknown, false, 1);  // silent, harmless
    EXPECT_EQ(Mix_Playing(-1), 0);
  }
  EXPECT_EQ(clip.backendData, nullptr);
}

TEST_F(MixerBackendTest, AVoiceAskedForBeforeItsClipIsMadeStartsOnceItIs) {
  fe::MixerBackend backend({&clip});
  backend.StartVoice(1, 10, clip, true, 0.5f);  // the worker may or may not have made it yet
  backend.StartVoice(2, 11, clip, true, 1.0f);
  backend.StopVoice(2);                         // stopped before it was heard: never heard
  backend.SetVoiceGain(1, 0.25f);
  backend.WaitUntilMade();
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
}

TEST_F(MixerBackendTest, VoicesStartSetTheirGainAndStop) {
  fe::MixerBackend backend({&clip});
  backend.WaitUntilMade();
  backend.StartVoice(1, 10, clip, true, 0.5f);
  backend.StartVoice(2, 11, clip, true, 1.0f);
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  backend.SetVoiceGain(1, 0.25f);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
  backend.StopVoice(1);
  EXPECT_EQ(Mix_Playing(0), 0);
  EXPECT_EQ(Mix_Playing(1), 1);
}

TEST_F(MixerBackendTest, AVoiceThatRanOutNeverStopsTheOneOnItsChannelNow) {
  fe::MixerBackend backend({&clip});
  backend.WaitUntilMade();
  backend.StartVoice(1, 10, clip, false, 1);
  // The one-shot plays out on its own (the dummy device mixes in real time).
  for (int i = 0; i < 300 && Mix_Playing(0); ++i) SDL_Delay(10);
  ASSERT_EQ(Mix_Playing(0), 0);
  backend.StartVoice(2, 11, clip, true, 1);
  ASSERT_EQ(Mix_Playing(0), 1);
  backend.StopVoice(1);  // the engine ends voice 1 by its own clock, a little later
  backend.SetVoiceGain(1, 0);
  EXPECT_EQ(Mix_Playing(0), 1);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

TEST_F(MixerBackendTest, ManyVoicesAtOnceAllSound) {
  fe::MixerBackend backend({&clip});
  backend.WaitUntilMade();
  for (uint32_t v = 1; v <= 60; ++v) backend.StartVoice(v, v, clip, true, 1);
  EXPECT_EQ(Mix_Playing(-1), 60);
}

}  // namespace
