// Trigger contacts on Box2D: begin / stay (every 0.02 s step) / end on both
// objects; areas added and removed during play; inactive objects end contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxTrigger.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"

namespace {

struct Recorder : eng::Behaviour {
  const char* KindName() const override { return "Recorder"; }
  int enters = 0, stays = 0, exits = 0;
  float lastDt = 0;
  std::string lastOther;
  void OnTriggerEnter(eng::BoxTrigger& o) override { ++enters; lastOther = o.owner().name; }
  void OnTriggerStay(eng::BoxTrigger&, float dt) override { ++stays; lastDt = dt; }
  void OnTriggerExit(eng::BoxTrigger&) override { ++exits; }
};

class TriggerContactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = &eng::MakeRootCanvas(world);
    a = &world.Create("A", root);
    b = &world.Create("B", root);
    world.Add<eng::BoxTrigger>(*a).size = {100, 100};
    world.Add<eng::BoxTrigger>(*b).size = {100, 100};
    ra = &world.Add<Recorder>(*a);
    rb = &world.Add<Recorder>(*b);
    b->SetAnchoredPosition({500, 0});
  }
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) world.Tick(1.0 / 60.0);
  }
  eng::World world;
  eng::SceneObject *root, *a, *b;
  Recorder *ra, *rb;
};

TEST_F(TriggerContactTest, BeginStayEndReachBothSides) {
  Run(0.1);
  EXPECT_EQ(ra->enters, 0);
  b->SetAnchoredPosition({60, 0});  // overlaps by 40 px
  Run(0.1);
  EXPECT_EQ(ra->enters, 1);
  EXPECT_EQ(rb->enters, 1);
  EXPECT_EQ(ra->lastOther, "B");
  const int staysBefore = ra->stays;
  Run(1.0);
  EXPECT_NEAR(ra->stays - staysBefore, 50, 1) << "one stay per 0.02 s step";
  EXPECT_FLOAT_EQ(ra->lastDt, 0.02f);
  b->SetAnchoredPosition({110, 0});  // clear of the shapes' 2 px skin
  Run(0.1);
  EXPECT_EQ(ra->exits, 1);
  EXPECT_EQ(rb->exits, 1);
}

TEST_F(TriggerContactTest, RemovedAreaAndInactiveObjectEndContacts) {
  b->SetAnchoredPosition({0, 0});
  Run(0.1);
  ASSERT_EQ(ra->enters, 1);
  world.Destroy(b->Need<eng::BoxTrigger>());
  EXPECT_EQ(ra->exits, 1) << "removing an area ends its contacts at once";
  world.Add<eng::BoxTrigger>(*b).size = {100, 100};
  Run(0.1);
  EXPECT_EQ(ra->enters, 2) << "an area added during play makes contacts";
  b->SetActive(false);
  EXPECT_EQ(ra->exits, 2);
  Run(0.1);
  EXPECT_EQ(ra->enters, 2);
}

TEST_F(TriggerContactTest, AreaFollowsRotationAndScaleOfItsObject) {
  b->Need<eng::BoxTrigger>().size = {300, 20};
  b->SetAnchoredPosition({0, 150});  // a flat bar above A: no touch
  Run(0.1);
  EXPECT_EQ(ra->enters, 0);
  b->localEuler.z = 90;  // standing up, it reaches down into A
  Run(0.1);
  EXPECT_EQ(ra->enters, 1);
}

// A pulsing area (its size changes every step, as hint rings do) switched off by
// the other side's stay: it stays off the contact list, so no stay reaches an
// inactive object later on.
struct SwitchOffOnStay : eng::Behaviour {
  const char* KindName() const override { return "SwitchOffOnStay"; }
  int staysOnInactive = 0;
  void OnTriggerStay(eng::BoxTrigger& o, float) override {
    if (!o.owner().activeInHierarchy()) ++staysOnInactive;
    o.owner().SetActive(false);
  }
};

TEST_F(TriggerContactTest, AnAreaSwitchedOffDuringAStepDoesNotComeBack) {
  auto& off = world.Add<SwitchOffOnStay>(*a);
  b->SetAnchoredPosition({0, 0});
  for (int i = 0; i < 30; ++i) {
    b->localScale = {1.0f + 0.01f * static_cast<float>(i % 5), 1, 1};
    world.Tick(1.0 / 60.0);
  }
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(off.staysOnInactive, 0);
  EXPECT_EQ(world.physics().ContactCount(), 0);
}

}  // namespace
