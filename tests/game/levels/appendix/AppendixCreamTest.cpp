// Rubbing the three creams in and what ends it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AppendixPlay.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/RubbingRelay.h"

namespace appendix_test {

namespace {

// Starts each test with the three creams dabbed on and none rubbed in: PlayUntil stops before the
// stage it is given, and the tube has to be gone as well.
class AppendixCream : public AppendixPlay {
 protected:
  void SetUp() override {
    AppendixPlay::SetUp();
    PlayUntil(kRub);
    RunUntilTrue([&] { return !Active("CreamTube"); });
  }
  float Alpha(const std::string& name) const { return Obj(name).Need<eng::Image>().alpha(); }
  // Sums over all the character voices, because the test cannot know which one gets picked.
  int Voices() const {
    int n = 0;
    for (const eng::AudioClip* clip : game::SoundManager::instance->CharacterSound)
      n += CountSound("oneshot", clip->name);
    return n;
  }
  std::string Layer(int i) const { return "CreamSpread" + std::to_string(i); }
  std::string Blob(int i) const { return "CreamBlob" + std::to_string(i); }
};

TEST_F(AppendixCream, NineTenthsOfASecondOfRubbingBringsALayerIn) {
  EXPECT_EQ(Alpha(Layer(1)), 0.0f);
  RubWhenReady(Layer(1), 0.9);
  // The layer gains as much as its blob loses: after 0.9 s they stand near 0.9 and 0.1.
  EXPECT_NEAR(Alpha(Layer(1)), 0.9f, 0.02f);
  EXPECT_NEAR(Alpha(Blob(1)), 0.1f, 0.02f);
  EXPECT_FALSE(Obj(Layer(1)).Get<game::RubbingRelay>()) << "a layer in no longer reacts";
  EXPECT_FALSE(Active("HandIndication5"));
  EXPECT_EQ(CountLog("Done"), 0) << "the others are still to rub";
  const float reached = Alpha(Layer(1));
  // With its relay gone the layer must keep exactly the alpha it had, so this compares for
  // equality.
  RubWhenReady(Layer(1), 0.3);
  EXPECT_EQ(Alpha(Layer(1)), reached);
}

TEST_F(AppendixCream, TheLastLayerInFadesThemAllAndOpensTheBandage) {
  // Rubbed out of order, to show that the end depends on all layers being in and not on which
  // comes last.
  for (int i : {2, 0}) RubWhenReady(Layer(i), 1.0);
  EXPECT_EQ(CountLog("Done"), 0);
  // The last one, rubbed until it is in.
  const eng::Vec2 centre = CanvasOf(Obj(Layer(1)));
  PressAt(centre);
  int frame = 0;
  // RubWhenReady does not tell when the layer came in, so the circling is done here: the condition
  // queues one move per frame, and the time returned is that of the frame that logged "Done".
  const double done = RunUntilTrue([&] {
    if (CountLog("Done") > 0) return true;
    const float a = static_cast<float>(frame++) * 0.7f;
    world->QueuePointer({eng::PointerAction::Move, world->screen().ToScreen(centre + eng::Vec2(std::cos(a), std::sin(a)) * 24.0f)});
    return false;
  });
  ReleaseAt(centre);
  EXPECT_EQ(CountLog("Done"), 1);
  EXPECT_TRUE(Active("SelectionIndication"));
  // The blobs go at once, while the layers take the time until the button opens to fade out.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Active(Blob(i))) << i;
  EXPECT_FALSE(ButtonOn("ToolBtn12"));
  const double open = RunUntilTrue([&] { return ButtonOn("ToolBtn12"); });
  EXPECT_NEAR(open - done, 2.0, 2 * kFrame);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Alpha(Layer(i)), 0.0f) << i;
}

TEST_F(AppendixCream, TheTapSoundWaitsWhileTheEffectSourceIsBusy) {
  // Earlier steps may have played the sound already, so only the change counts.
  const int before = CountSound("oneshot", "CreamTapSound");
  // A long one-shot keeps the effect source busy.
  game::PlayOnce(&game::SoundManager::DoctorSound1);
  // If the source were idle, the unchanged count below would prove nothing.
  ASSERT_TRUE(game::SoundManager::instance->AuioSource->isPlaying());
  RubWhenReady(Layer(0), 0.2);
  EXPECT_EQ(CountSound("oneshot", "CreamTapSound"), before);
  EXPECT_GT(Alpha(Layer(0)), 0.1f) << "the rubbing works all the same";
}

TEST_F(AppendixCream, AStillPlayingBurstIsNotRestartedButAVoiceIsPicked) {
  RubWhenReady(Layer(0), 1.0);
  RubWhenReady(Layer(1), 1.0);
  RunFor(3);  // the bursts of the tube and the creams are over
  eng::ParticleEffect& burst = *Level().Taskparticle;
  // Started by hand so that it is still playing when the last layer comes in. The completion sound
  // then stays away together with the restart, but a voice is still picked.
  burst.Play();
  const int completions = CountSound("oneshot", "TaskCompleteSound");
  const int voices = Voices();
  RubWhenReady(Layer(2), 1.0);
  EXPECT_EQ(CountLog("Done"), 1);
  EXPECT_EQ(CountSound("oneshot", "TaskCompleteSound"), completions);
  EXPECT_EQ(Voices(), voices + 1);
}

}  // namespace

}  // namespace appendix_test
