// Which language the game starts in: --lang, then the stored choice, then the
// first locale variable naming a language the game has, then English.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/lang/LanguageChoice.h"
#include "support/GameFixture.h"

namespace {

// The fixture's log capture catches the error lines.
using LanguageChoiceTest = testing_support::GameFixture;

TEST_F(LanguageChoiceTest, CommandLineThenStoredChoiceThenSystemThenEnglish) {
  const struct {
    const char* cli;
    int stored;
    std::vector<std::string> system;
    const char* expected;
    int errors;
  } cases[] = {
      {"", 0, {}, "en", 0},
      {"", 0, {"fr_FR.UTF-8"}, "fr", 0},
      {"", 0, {"pt_BR.UTF-8"}, "pt_BR", 0},
      {"", 0, {"pt_PT"}, "pt_BR", 0},          // the Portuguese we have
      {"", 0, {"de_AT@euro"}, "de", 0},
      {"", 0, {"ja_JP", "sv", "uk_UA.UTF-8"}, "uk", 0},  // the first the game has
      {"", 0, {"C.UTF-8", "de_DE"}, "en", 0},  // C is English, and it comes first
      {"", 0, {"ja_JP"}, "en", 0},
      {"", 3, {"fr_FR"}, "de", 0},             // the stored choice wins over the system's
      {"", 42, {"fr_FR"}, "fr", 1},            // a number no language has: one line, the system's
      {"ru", 3, {"fr_FR"}, "ru", 0},           // --lang wins over everything
      {"xx", 3, {"fr_FR"}, "en", 1},           // an unknown code: one line, English
      {"pt_BR", 0, {}, "pt_BR", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cli) + " / " + std::to_string(c.stored));
    eng::Log::ClearCapture();
    EXPECT_STREQ(game::ChooseLanguage(c.cli, c.stored, c.system).code, c.expected);
    EXPECT_EQ(static_cast<int>(eng::Log::Captured().size()), c.errors);
  }
  eng::Log::ClearCapture();
  game::ChooseLanguage("xx", 0, {});
  ASSERT_EQ(eng::Log::Captured().size(), 1u);
  EXPECT_EQ(eng::Log::Captured()[0].level, eng::LogLevel::Error);
  EXPECT_NE(eng::Log::Captured()[0].text.find("--lang xx"), std::string::npos);
}

TEST_F(LanguageChoiceTest, LocaleVariablesCountInOrderAndLanguageHoldsAList) {
  std::map<std::string, std::string> env = {
      {"LANGUAGE", "sv:nl::de"}, {"LC_ALL", ""}, {"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "fr_FR.UTF-8"}};
  auto get = [&env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(game::SystemLocales(get), (std::vector<std::string>{"sv", "nl", "de", "it_IT.UTF-8", "fr_FR.UTF-8"}));
  EXPECT_STREQ(game::ChooseLanguage("", 0, game::SystemLocales(get)).code, "nl");
  env = {{"LANG", "fr_FR.UTF-8"}};
  EXPECT_STREQ(game::ChooseLanguage("", 0, game::SystemLocales(get)).code, "fr");
}

}  // namespace
