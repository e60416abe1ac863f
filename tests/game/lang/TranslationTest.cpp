// Every drawn text is a template entry shown in the player's language; the
// globe's choice is kept across runs; a bad language or catalogue is one
// error line and English.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/ui/Text.h"
#include "game/lang/Languages.h"
#include "game/lang/MoCatalogue.h"
#include "game/lang/Wording.h"
#include "support/EveryText.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

// Names such as "Русский" in the picker read the same in every language, so they are the one kind
// of text allowed without a Wording.
bool IsOwnName(const std::string& s) {
  for (const game::Language& l : game::Languages())
    if (s == l.ownName) return true;
  return false;
}

TEST(DrawnTextsTest, EveryDrawnTextHasATemplateEntryAndShowsItsTranslation) {
  eng::Log::SetStderr(false);
  std::string error;
  // Only asked whether an id exists; the expected words come from the language's own catalogue.
  const auto tpl = game::MoCatalogue::Load(testing_support::TemplateCatalogue(), error);
  ASSERT_TRUE(tpl) << error;
  for (const game::Language& lang : game::Languages()) {
    SCOPED_TRACE(lang.code);
    std::optional<game::MoCatalogue> cat;
    // Stays empty for English, whose texts are the message ids themselves. English is told by
    // address, so English() has to refer to an element of Languages().
    if (&lang != &game::English()) {
      cat = game::MoCatalogue::Load(testing_support::LocaleDir() + "/" + lang.code + ".mo", error);
      ASSERT_TRUE(cat) << error;
    }
    int translated = 0;
    // The return and the ASSERTs inside leave only this callback, so one bad text does not hide
    // the others.
    testing_support::ForEveryText(lang.code, [&](const eng::World&, const testing_support::DrawnText& d) {
      const std::string shown = d.text.Utf8();
      const game::Wording* w = d.object.Get<game::Wording>();
      if (!w) {
        EXPECT_TRUE(IsOwnName(shown)) << d.scene << " " << d.object.name << " draws \"" << shown
                                      << "\" without a message: use AddLabel or Say with N_(...)";
        return;
      }
      ASSERT_NE(tpl->Find(w->msg.context, w->msg.id), nullptr)
          << d.scene << " " << d.object.name << ": \"" << w->msg.id << "\" has no template entry (run po/extract)";
      std::string expected = w->msg.id;
      if (cat) {
        const std::string* t = cat->Find(w->msg.context, w->msg.id);
        ASSERT_NE(t, nullptr) << "\"" << w->msg.id << "\" is not translated";
        expected = *t;
        ++translated;
      }
      // Filled in after the translation, since a language may put the number elsewhere in the
      // sentence. A translation that lost its %d makes find return npos, and replace then throws.
      if (w->number) expected.replace(expected.find("%d"), 2, std::to_string(*w->number));
      EXPECT_EQ(shown, expected) << d.scene << " " << d.object.name;
    });
    if (cat) {
      // Without a lower bound the test would pass if the walk found hardly any texts.
      EXPECT_GT(translated, 30);
    }
  }
  eng::Log::SetStderr(true);
}

// Each Launch is one run of the game on the same data directory, so what one run stores the next
// one reads.
class LanguageRunsTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The clock value in the name gives each test its own directory, so no choice stored by an
    // earlier test is found.
    dir = fs::path(::testing::TempDir()) /
          ("ls-language-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(dir / "locale");
    config.localeDir = testing_support::LocaleDir();
    Launch();
  }
  void TearDown() override {
    GameFixture::TearDown();
    fs::remove_all(dir);
  }
  void Launch() {
    // The game was built on *world, so it has to go before the world does.
    game.reset();
    world.reset();
    // From here on ErrorCount covers this launch alone.
    eng::Log::ClearCapture();
    world = std::make_unique<eng::World>();
    world->audio().SetCapture(true);
    // Opened before the game is built, so the stored language is there whenever it is first read.
    world->store().Open((dir / "data").string(), world->clock().UtcNow());
    game = std::make_unique<game::Game>(*world, config);
    Load("MainMenu");
    Step();
  }
  std::string Shown(const char* object) { return Obj(object).Need<eng::Text>().Utf8(); }
  fs::path dir;
};

TEST_F(LanguageRunsTest, TheGlobesChoiceRedrawsTheScreenAndIsKeptForTheNextRun) {
  EXPECT_EQ(Shown("ExitTitle"), "Leave the game?");
  EXPECT_FALSE(Obj("LanguagePicker").activeSelf());
  Tap(Obj("LanguageBtn"));
  EXPECT_TRUE(Obj("LanguagePicker").activeSelf());
  EXPECT_EQ(Shown("LanguageName_ru"), "Русский");
  Tap(Obj("Language_de"));
  EXPECT_FALSE(Obj("LanguagePicker").activeSelf());
  EXPECT_EQ(world->store().GetInt("Language"), 3);
  EXPECT_EQ(Shown("ExitTitle"), "Spiel verlassen?");
  EXPECT_EQ(Shown("SettingsTitle"), "Einstellungen");
  // One click for the globe and one for the language.
  EXPECT_EQ(CountSound("oneshot", "buttonClick"), 2);
  EXPECT_EQ(ErrorCount(), 0);

  // World and game are new here, so the German text can only come from the store.
  Launch();
  EXPECT_EQ(Shown("ExitTitle"), "Spiel verlassen?");
  // The system's language counts only while no choice is stored; --lang wins over both.
  config.systemLocales = {"fr_FR.UTF-8"};
  Launch();
  EXPECT_EQ(Shown("ExitTitle"), "Spiel verlassen?");
  config.lang = "tr";
  Launch();
  EXPECT_EQ(Shown("ExitTitle"), "Oyundan çıkılsın mı?");
  // Back to English through the picker: English is a choice too.
  config.lang = "";
  Launch();
  Tap(Obj("LanguageBtn"));
  Tap(Obj("Language_en"));
  // English is stored as 1 because 0 means no choice. The system locale is still fr_FR, so with a
  // 0 the next launch would come up in French.
  EXPECT_EQ(world->store().GetInt("Language"), 1);
  EXPECT_EQ(Shown("ExitTitle"), "Leave the game?");
  Launch();
  EXPECT_EQ(Shown("ExitTitle"), "Leave the game?");
}

TEST_F(LanguageRunsTest, ADamagedOrMissingCatalogueIsOneErrorLineAndEnglish) {
  // Works on copies, so the damage below does not reach the catalogues other tests load.
  for (const game::Language& l : game::Languages())
    if (&l != &game::English())
      fs::copy_file(testing_support::LocaleDir() + "/" + l.code + ".mo", dir / "locale" / (std::string(l.code) + ".mo"));
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // first launch.
  std::ofstream(dir / "locale" / "de.mo", std::ios::trunc) << "not a catalogue";
  fs::remove(dir / "locale" / "it.mo");
  config.localeDir = (dir / "locale").string();
  const struct {
    const char* lang;
    const char* error;
  } cases[] = {{"de", "is damaged"}, {"it", "cannot be read"}, {"xx", "--lang xx"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    config.lang = c.lang;
    Launch();
    // Must stop here if there is no line, because the next check reads Errors()[0].
    ASSERT_EQ(ErrorCount(), 1);
    EXPECT_NE(Errors()[0].find(c.error), std::string::npos) << Errors()[0];
    EXPECT_EQ(Shown("ExitTitle"), "Leave the game?");
  }
  config.lang = "fr";  // the good ones next to them still work
  Launch();
  EXPECT_EQ(ErrorCount(), 0);
  // French sets a no-break space before the question mark; a plain space would not compare equal.
  EXPECT_EQ(Shown("ExitTitle"), "Quitter le jeu\u00a0?");
}

}  // namespace
