// Lifecycle of behaviours: wake on first activation, enable/disable with the
// hierarchy, removal during play, and the callback boundary that logs one
// line for a missing object or a short list and carries on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

// Probes write through this pointer, which SetUp aims at the fixture's own list, so each test
// starts with an empty record.
std::vector<std::string>* g_calls = nullptr;

// Records each callback as "tag:Name", which lets a test compare the exact order of calls.
struct Probe : eng::Behaviour {
  const char* KindName() const override { return "Probe"; }
  std::string tag;
  explicit Probe(std::string t) : tag(std::move(t)) {}
  void Awake() override { g_calls->push_back(tag + ":Awake"); }
  void OnEnable() override { g_calls->push_back(tag + ":OnEnable"); }
  void Start() override { g_calls->push_back(tag + ":Start"); }
  void OnDisable() override { g_calls->push_back(tag + ":OnDisable"); }
  void OnDestroy() override { g_calls->push_back(tag + ":OnDestroy"); }
};

// Fails in two alternating ways: odd updates go through an unset ref, even ones ask for index 3 of
// a list. `before` counts updates begun and `after` those that got to the end.
struct Broken : eng::Behaviour {
  const char* KindName() const override { return "Broken"; }
  eng::Ref<eng::SceneObject> missing{"MissingThing"};
  eng::List<eng::SceneObject> items{"Items"};
  int before = 0, after = 0;
  void Update() override {
    ++before;
    if (before % 2) missing->SetActive(true);
    else items.at(3)->SetActive(true);
    ++after;
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls = &calls;
    // Errors provoked on purpose stay off the console but are captured for the tests to read;
    // TearDown puts both settings back.
    eng::Log::SetStderr(false);
    eng::Log::SetCapture(true);
    eng::Log::ClearCapture();
  }
  void TearDown() override {
    eng::Log::SetCapture(false);
    eng::Log::SetStderr(true);
    g_calls = nullptr;
  }
  std::vector<std::string> calls;
  eng::World world;
};

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndToggles) {
  eng::SceneObject& parent = world.Create("Parent");
  eng::SceneObject& child = world.Create("Child", &parent);
  // Switched off before the probe is added, so the child's own flag is still on and only the
  // hierarchy holds it back.
  parent.SetActive(false);
  world.Add<Probe>(child, "c");
  EXPECT_TRUE(calls.empty()) << "an object inactive in the hierarchy must not wake";

  parent.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  // Activation alone gives Awake and OnEnable; Start comes with the next tick.
  world.Tick(0.1);
  EXPECT_EQ(calls.back(), "c:Start");

  calls.clear();
  // Of the four switches only the first and last change whether the child is active in the
  // hierarchy, hence just two callbacks.
  child.SetActive(false);
  parent.SetActive(false);  // already inactive below: nothing more
  child.SetActive(true);    // still under an inactive parent
  parent.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c:OnDisable", "c:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourStartsOnlyWhenEnabled) {
  eng::SceneObject& obj = world.Create("Obj");
  auto& p = world.Add<Probe>(obj, "p");
  // Awake and OnEnable already ran when the probe was added, so disabling it before the first tick
  // holds back only Start.
  p.SetEnabled(false);
  world.Tick(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:OnDisable"}));
  calls.clear();
  p.SetEnabled(true);
  world.Tick(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"p:OnEnable", "p:Start"}));
}

TEST_F(LifecycleTest, DestroyedComponentIsGoneAtOnceForRefs) {
  eng::SceneObject& obj = world.Create("Obj");
  auto& p = world.Add<Probe>(obj, "p");
  // Taken before the removal, to show that a ref already held notices it too.
  eng::Ref<Probe> ref(&p, "probe");
  world.Destroy(p);
  EXPECT_FALSE(ref);
  EXPECT_EQ(obj.Get<Probe>(), nullptr);
  EXPECT_EQ(calls.back(), "p:OnDestroy");
  EXPECT_THROW((void)ref->tag, eng::MissingObject);
  world.Tick(0.1);  // memory goes at the end of the frame without trouble
  EXPECT_EQ(obj.components().size(), 0u);
}

TEST_F(LifecycleTest, BrokenSceneLogsOneLinePerFailingCallbackAndKeepsRunning) {
  eng::SceneObject& obj = world.Create("Obj");
  auto& b = world.Add<Broken>(obj);
  b.items.Add(&world.Create("Only"));
  // Ticks 1 and 3 hit the missing ref, 2 and 4 the short list, so the first two errors cover both
  // kinds.
  for (int i = 0; i < 4; ++i) world.Tick(0.1);
  EXPECT_EQ(b.before, 4);
  EXPECT_EQ(b.after, 0) << "a failing callback ends at the failure";
  std::vector<std::string> errors;
  for (const auto& e : eng::Log::Captured())
    if (e.level == eng::LogLevel::Error) errors.push_back(e.text);
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_NE(errors[0].find("missing object: MissingThing"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("index past the end: Items[3] of 1 entries"), std::string::npos) << errors[1];
}

TEST_F(LifecycleTest, ReparentingKeepsThePlaceOnScreen) {
  // A is moved, doubled in size and turned a quarter, so an item that merely kept its local
  // position would jump.
  eng::SceneObject& a = world.Create("A");
  a.localPosition = {100, 50, 0};
  a.localScale = {2, 2, 1};
  a.localEuler.z = 90;
  eng::SceneObject& b = world.Create("B");
  b.localPosition = {-30, 10, 0};
  eng::SceneObject& item = world.Create("Item", &b);
  item.localPosition = {5, 5, 0};
  // B has no turn or scaling, so this is (-30 + 5, 10 + 5) = (-25, 15).
  const eng::Vec3 before = item.worldPosition();
  item.SetParent(&a);
  const eng::Vec3 after = item.worldPosition();
  // Compared with a tolerance, since going through rotation and scale rounds the floats.
  EXPECT_NEAR(after.x, before.x, 1e-4);
  EXPECT_NEAR(after.y, before.y, 1e-4);
  EXPECT_EQ(item.parent(), &a);
  EXPECT_EQ(a.ChildCount(), 1);
  EXPECT_EQ(&a.Child(0), &item);
  // With one child, index 1 is the first past the end and must throw.
  EXPECT_THROW(a.Child(1), eng::IndexOutOfRange);
}

}  // namespace
