// The typewriter and the lips: complete at 2 + n x time; the mouth rests at
// the end of the lip cycle running when the text is done.
#include <gtest/gtest.h>

#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"
#include "game/talk/TypeWriteText.h"
#include "game/talk/lipsing.h"
#include "support/GameFixture.h"

namespace {

class DoctorSpeechTest : public testing_support::GameFixture {
 protected:
  // Builds the two objects by hand, with no scene loaded. The typing component shares its object
  // with the Text it fills, and its time and lipscript are set after Add but before the first
  // Step, which starts the typing. The Image comes from the sprite in the Mouth row.
  void Build(const std::string& speech, float time) {
    const eng::ObjectRow rows[] = {
        {.name = "Mouth", .sprite = "mouth_rest", .size = {140, 90}},
        {.name = "Speech", .size = {800, 200}},
    };
    eng::SceneIndex index = eng::BuildObjects(*world, rows);
    lips = &world->Add<game::lipsing>(index.Get("Mouth"));
    lips->lips = {eng::Sprite("mouth_0"), eng::Sprite("mouth_1"), eng::Sprite("mouth_2")};
    lips->defaultlips = eng::Sprite("mouth_rest");
    text = &world->Add<eng::Text>(index.Get("Speech"));
    text->SetUtf8(speech);
    auto& typing = world->Add<game::TypeWriteText>(index.Get("Speech"));
    typing.time = time;
    typing.lipscript = lips;
    mouth = &index.Get("Mouth").Need<eng::Image>();
  }
  // Set by Build and owned by the world, so these are null before it and must not be used after
  // TearDown.
  game::lipsing* lips = nullptr;
  eng::Text* text = nullptr;
  eng::Image* mouth = nullptr;
};

TEST_F(DoctorSpeechTest, FortyCharactersAtFiftyMillisecondsTakeFourSeconds) {
  const std::string speech(40, 'a');
  Build(speech, 0.05f);
  Step();  // starts
  const double start = Now();
  EXPECT_TRUE(text->text.empty());
  // 2 s of waiting plus 5 x 0.05 s: five letters are out.
  RunUntil(start + 2.25);
  EXPECT_EQ(text->text.size(), 5u);
  // 0.02 s is a little more than a frame, so the last letter is still to come and the lips must be
  // running.
  RunUntil(start + 4.0 - 0.02);
  EXPECT_TRUE(lips->onetime);
  RunUntil(start + 4.0 + 1.0 / 60);
  EXPECT_EQ(text->Utf8(), speech);
  EXPECT_FALSE(lips->onetime);
  // Cycles of (3 + 1) x 0.2 s start at 2 s: the one running at 4 s ends at 4.4 s.
  RunUntil(start + 4.35);
  // Cycles start at 2, 2.8 and 3.6 s; at 4.35 s the last still shows a lip picture although the
  // text is done.
  EXPECT_NE(mouth->sprite, eng::Sprite("mouth_rest"));
  RunUntil(start + 4.45);
  EXPECT_EQ(mouth->sprite, eng::Sprite("mouth_rest"));
}

TEST_F(DoctorSpeechTest, EmptySpeechStopsTheLipsAfterTwoSeconds) {
  Build("", 0.05f);
  Step();
  // With no letters the end falls at 2 s, so the checks sit at about 1.9 and 2.1 s.
  RunFor(1.9);
  EXPECT_TRUE(lips->onetime);
  RunFor(0.2);
  EXPECT_FALSE(lips->onetime);
  EXPECT_TRUE(text->text.empty());
}

TEST_F(DoctorSpeechTest, TextIsTypedInSixteenBitUnits) {
  Build("h\xC3\xA9\xF0\x9F\x98\x80", 0.1f);  // h, e-acute, and an emoji of two units
  Step();
  const double start = Now();
  // Three steps of 0.1 s after the wait, plus one frame of leeway. The text has four units, so the
  // third step ends on the first half of the emoji's pair.
  RunUntil(start + 2.0 + 0.1 * 3 + 1.0 / 60);
  EXPECT_EQ(text->text.size(), 3u);
  EXPECT_EQ(text->text, std::u16string(u"h\u00E9\U0001F600").substr(0, 3)) << "half of the emoji so far";
  RunFor(0.1);
  EXPECT_EQ(text->text, u"h\u00E9\U0001F600");
}

TEST_F(DoctorSpeechTest, ACyrillicLetterIsOneStepAndEveryStepShowsWholeLetters) {
  const std::string speech = "Ой-ой, ладошка!";  // 15 letters, 27 bytes of UTF-8
  Build(speech, 0.1f);
  Step();
  const double start = Now();
  const std::u16string whole = u"Ой-ой, ладошка!";
  for (size_t n = 1; n <= whole.size(); ++n) {
    RunUntil(start + 2.0 + 0.1 * static_cast<double>(n) + 1.0 / 60);
    ASSERT_EQ(text->text, whole.substr(0, n));
    // Going to UTF-8 and back must give the same units, which shows that no step cut a letter in
    // its bytes.
    EXPECT_EQ(eng::Utf8ToUtf16(text->Utf8()), text->text) << "a step shows half a letter";
  }
  EXPECT_EQ(text->Utf8(), speech);
}

}  // namespace
