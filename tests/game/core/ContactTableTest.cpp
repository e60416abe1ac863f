// The shared contact table's matching rules, once for every level: first
// match, every match, "any" rows then first match; names against tags; and a
// contact whose other trigger is ended by a row within the event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "game/core/ContactTable.h"

namespace {

// Runs small contact tables against one zone and one tool, and compares which rows reacted. A
// row's reaction calls Note, which appends a word to the Level's list, so the list records both
// the choice of rows and their order. The fixture's Run clears that list, passes the table to
// React and returns what was written.
struct Level : eng::Behaviour {
  const char* KindName() const override { return "Level"; }
  std::vector<std::string> ran;
};

using game::ContactMatch;
using game::ContactRule;
using Row = game::ContactRow<Level>;
using C = game::Contact<Level>;

void Note(C& c, const char* what) { c.level->ran.push_back(what); }

// Four rows name the zone under test and one names another zone. Two rows share the Cotton tag, so
// a rule that stops at the first match can be told from one that goes on.
const Row kRows[] = {
    {"Zone", ContactMatch::Any, "", [](C& c) { Note(c, "any"); }},
    {"Zone", ContactMatch::Tag, "Cotton", [](C& c) { Note(c, "tag"); }},
    {"Zone", ContactMatch::Name, "Picker", [](C& c) { Note(c, "name"); }},
    {"Other", ContactMatch::Tag, "Cotton", [](C& c) { Note(c, "other zone"); }},
    {"Zone", ContactMatch::Tag, "Cotton", [](C& c) { Note(c, "second tag"); }},
};

// The tool is named Picker and tagged Cotton, so by default it meets the name row and both tag
// rows of its zone.
struct ContactTableTest : ::testing::Test {
  eng::World world;
  eng::Ref<Level> level{"level"};
  eng::SceneObject* zone = nullptr;
  eng::SceneObject* tool = nullptr;
  eng::BoxTrigger* area = nullptr;
  void SetUp() override {
    level = &world.Add<Level>(world.Create("Level"));
    zone = &world.Create("Zone");
    tool = &world.Create("Picker");
    tool->tag = "Cotton";
    area = &eng::AddComponent<eng::BoxTrigger>(*tool);
  }
  // Clearing first lets one test call Run several times without earlier words leaking into the
  // result. The 0.5 is the step that reactions see as dt.
  std::vector<std::string> Run(ContactRule rule, std::span<const Row> rows = kRows) {
    level->ran.clear();
    game::React(game::ContactTable<Level>{rule, rows}, *zone, *area, level, 0.5f);
    return level->ran;
  }
};

TEST_F(ContactTableTest, EachRuleRunsItsRows) {
  using V = std::vector<std::string>;
  struct Case {
    ContactRule rule;
    V ran;
  };
  const Case cases[] = {
      {ContactRule::FirstMatch, {"any"}},  // an "any" row is a match like the others
      {ContactRule::EveryMatch, {"any", "tag", "name", "second tag"}},
      {ContactRule::AnyThenFirst, {"any", "tag"}},
  };
  // AnyThenFirst runs the "any" row and then only the first other match, so "tag" appears but
  // "name" and "second tag" do not. "other zone" must be absent under all three rules.
  for (const Case& c : cases) EXPECT_EQ(Run(c.rule), c.ran) << static_cast<int>(c.rule);
}

TEST_F(ContactTableTest, NamesAndTagsAreToldApart) {
  tool->tag = "Untagged";
  // With the tag changed, both Cotton rows drop out, while the name Picker still matches.
  EXPECT_EQ(Run(ContactRule::EveryMatch), (std::vector<std::string>{"any", "name"}));
  tool->name = "Cotton";  // a name equal to a tag value matches no tag row
  EXPECT_EQ(Run(ContactRule::AnyThenFirst), (std::vector<std::string>{"any"}));
}

TEST_F(ContactTableTest, AContactEndedByARowIsSeenByNoLaterRow) {
  const Row rows[] = {
      {"Zone", ContactMatch::Tag, "Cotton", [](C& c) { Note(c, "wipe"), eng::Destroy(c.otherArea); }},
      {"Zone", ContactMatch::Tag, "Cotton", [](C& c) { Note(c, "after"); }},
  };
  // Both rows match and the rule runs every match, so "after" can be missing only because the
  // first row destroyed the tool's trigger.
  EXPECT_EQ(Run(ContactRule::EveryMatch, rows), (std::vector<std::string>{"wipe"}));
}

TEST_F(ContactTableTest, TheReactionSeesThePartiesAndTheStep) {
  const Row rows[] = {{"Zone", ContactMatch::Name, "Picker", [](C& c) {
                         EXPECT_EQ(c.zone.name, "Zone");
                         // The object and the trigger handed to a reaction must belong together:
                         // the trigger's owner is the other object itself.
                         EXPECT_EQ(&c.other, &c.otherArea.owner());
                         EXPECT_FLOAT_EQ(c.dt, 0.5f);
                         Note(c, "seen");
                       }}};
  EXPECT_EQ(Run(ContactRule::FirstMatch, rows), (std::vector<std::string>{"seen"}));
}

}  // namespace
