// The page's URL query means what the command line means; a bad value is one
// error line naming it, and that option keeps its default.
#include "app/QueryOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(QueryOptions, GoodValuesMeanWhatTheCommandLineMeans) {
  std::vector<std::string> errors;
  const Options o = OptionsFromQuery("?scene=HandScene&seed=42&ads=off&autoplay=hand&fixed-dt=0.05&lang=pt_BR", errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(o.scene, "HandScene");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.ads, "off");
  EXPECT_EQ(o.autoplay, "hand");
  EXPECT_TRUE(o.fixedDtGiven);
  EXPECT_DOUBLE_EQ(o.fixedDt, 0.05);
  EXPECT_EQ(o.lang, "pt_BR");
}

TEST(QueryOptions, EachBadValueIsOneLineAndKeepsItsDefault) {
  const Options defaults;
  struct Case {
    const char* query;
    const char* named;  // the line names the option
  };
  const Case cases[] = {
      {"seed=abc", "seed"},        {"seed=", "seed"},          {"ads=maybe", "ads"},
      {"autoplay=leg", "autoplay"}, {"fixed-dt=0", "fixed-dt"}, {"fixed-dt=2", "fixed-dt"},
      {"autoplay", "autoplay"},    {"headless=1", "headless"}, {"log=/tmp/x", "log"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    const Options o = OptionsFromQuery(std::string("?ads=off&") + c.query, errors);
    ASSERT_EQ(errors.size(), 1u) << c.query;
    EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
    EXPECT_EQ(o.seed, defaults.seed) << c.query;
    EXPECT_EQ(o.autoplay, defaults.autoplay) << c.query;
    EXPECT_FALSE(o.fixedDtGiven) << c.query;
    EXPECT_FALSE(o.headless) << c.query;
    EXPECT_TRUE(o.logFile.empty()) << c.query;
    EXPECT_EQ(o.ads, "off") << c.query << ": a good value beside a bad one is kept";
  }
}

TEST(QueryOptions, DecodesPercentAndPlusAndSkipsEmptyPairs) {
  std::vector<std::string> errors;
  const Options o = OptionsFromQuery("scene=Hand%53cene&&seed=%37&x%", errors);
  EXPECT_EQ(o.scene, "HandScene");
  EXPECT_EQ(o.seed, 7u);
  ASSERT_EQ(errors.size(), 1u);  // "x%" is no option; a lone '%' stays as it is
  EXPECT_NE(errors[0].find("x%"), std::string::npos);
  EXPECT_EQ(OptionsFromQuery("scene=Hand+Scene", errors).scene, "Hand Scene");
  EXPECT_TRUE(OptionsFromQuery("", errors).scene.empty());
}

}  // namespace
