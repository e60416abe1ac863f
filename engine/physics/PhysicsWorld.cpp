#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

struct Pair {
  Handle a, b;
  bool operator==(const Pair& o) const { return (a == o.a && b == o.b) || (a == o.b && b == o.a); }
};

struct BodyRec {
  b2Body* body = nullptr;
  Vec2 half{};
  Handle trigger{};
};

// Collects Box2D's begin/end reports during a step; they are delivered after
// the step, when bodies may be changed again.
class Listener : public b2ContactListener {
 public:
  std::vector<Pair> begun, ended;
  void BeginContact(b2Contact* c) override { begun.push_back(PairOf(c)); }
  void EndContact(b2Contact* c) override { ended.push_back(PairOf(c)); }

 private:
  // A fixture's user data points at its body's record (map nodes do not move;
  // the fixture goes with the body before the record does). A handle does not
  // fit into a pointer on 32-bit targets such as wasm.
  static Handle HandleOf(b2Fixture* f) { return reinterpret_cast<const BodyRec*>(f->GetUserData().pointer)->trigger; }
  static Pair PairOf(b2Contact* c) { return {HandleOf(c->GetFixtureA()), HandleOf(c->GetFixtureB())}; }
};

}  // namespace

struct PhysicsWorld::Impl {
  World& world;
  b2World b2{b2Vec2(0, 0)};
  Listener listener;
  std::unordered_map<uint32_t, BodyRec> bodies;  // by trigger serial
  std::vector<Pair> touching;

  explicit Impl(World& w) : world(w) { b2.SetContactListener(&listener); }

  void Place(BoxTrigger& t) {
    SceneObject& obj = t.owner();
    const Affine m = obj.WorldMatrix();
    const Vec2 scale = m.Scale();
    const Vec2 half{std::abs(t.size.x * scale.x) / 2, std::abs(t.size.y * scale.y) / 2};
    const Vec2 centreLocal{t.offset.x + (0.5f - obj.pivot.x) * obj.size.x, t.offset.y + (0.5f - obj.pivot.y) * obj.size.y};
    const Vec2 centre = m.Apply(centreLocal);
    const float angle = m.RotationDegrees() * kDegToRad;
    BodyRec& rec = bodies[t.handle().serial];
    if (!rec.body) {
      b2BodyDef def;
      def.type = b2_dynamicBody;  // two static or kinematic bodies never make contacts
      def.gravityScale = 0;
      def.awake = true;
      def.allowSleep = false;
      rec.body = b2.CreateBody(&def);
    }
    if (rec.half.x != half.x || rec.half.y != half.y || !rec.body->GetFixtureList()) {
      if (b2Fixture* f = rec.body->GetFixtureList()) rec.body->DestroyFixture(f);
      b2PolygonShape box;
      box.SetAsBox(std::max(half.x, 0.001f), std::max(half.y, 0.001f));
      b2FixtureDef fd;
      fd.shape = &box;
      fd.isSensor = true;
      fd.density = 1;
      rec.trigger = t.handle();
      fd.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
      rec.body->CreateFixture(&fd);
      rec.half = half;
    }
    rec.body->SetTransform(b2Vec2(centre.x, centre.y), angle);
    rec.body->SetLinearVelocity(b2Vec2(0, 0));
    rec.body->SetAngularVelocity(0);
    rec.body->SetAwake(true);
  }

  void Deliver(Handle self, Handle other, int kind, float dt) {
    auto* a = static_cast<BoxTrigger*>(world.ResolveComp(self));
    auto* b = static_cast<BoxTrigger*>(world.ResolveComp(other));
    if (!a || !b) return;
    std::vector<Component*> comps = a->owner().components();
    for (Component* c : comps) {
      if (!c->IsBehaviour() || !c->IsLive()) continue;
      auto* beh = static_cast<Behaviour*>(c);
      if (!world.ResolveComp(other)) return;  // the other area went away meanwhile
      switch (kind) {
        case 0: Guarded("trigger enter", [&] { beh->OnTriggerEnter(*b); }); break;
        case 1: Guarded("trigger stay", [&] { beh->OnTriggerStay(*b, dt); }); break;
        default: Guarded("trigger exit", [&] { beh->OnTriggerExit(*b); }); break;
      }
    }
  }

  bool Live(Handle h) const {
    auto* t = static_cast<BoxTrigger*>(world.ResolveComp(h));
    return t && t->IsLive();
  }

  void Both(const Pair& p, int kind, float dt) {
    Deliver(p.a, p.b, kind, dt);
    Deliver(p.b, p.a, kind, dt);
  }

  // Ends every contact of one trigger (exit delivered to both sides) and drops its body.
  void Drop(uint32_t serial, Handle h) {
    auto it = bodies.find(serial);
    if (it == bodies.end()) return;
    b2.DestroyBody(it->second.body);
    bodies.erase(it);
    std::vector<Pair> ending;
    for (const Pair& p : touching)
      if (p.a == h || p.b == h) ending.push_back(p);
    std::erase_if(touching, [&](const Pair& p) { return p.a == h || p.b == h; });
    if (world.unloading()) return;
    for (const Pair& p : ending) ExitBoth(p);
  }

  void ExitBoth(const Pair& p) {
    // The going side may be mid-destruction; the other side always hears of it.
    for (Handle self : {p.a, p.b}) {
      Handle other = self == p.a ? p.b : p.a;
      auto* a = static_cast<BoxTrigger*>(world.ResolveComp(self));
      auto* b = static_cast<BoxTrigger*>(world.ResolveComp(other));
      if (!a) continue;
      BoxTrigger* otherPtr = b;
      if (!otherPtr) continue;
      std::vector<Component*> comps = a->owner().components();
      for (Component* c : comps)
        if (c->IsBehaviour() && c->IsLive())
          Guarded("trigger exit", [&] { static_cast<Behaviour*>(c)->OnTriggerExit(*otherPtr); });
    }
  }
};

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Advance(double dt) {
  accumulator_ += dt;
  while (accumulator_ + 1e-9 >= kStep) {
    accumulator_ -= kStep;
    Step(static_cast<float>(kStep));
  }
}

void PhysicsWorld::Step(float dt) {
  Impl& im = *impl_;
  // Follow the scene: every live area's body goes where its object is now.
  const std::vector<Handle> triggers = im.world.triggers();
  for (Handle h : triggers) {
    auto* t = static_cast<BoxTrigger*>(im.world.ResolveComp(h));
    if (!t) continue;
    if (!t->IsLive()) {
      im.Drop(h.serial, h);
      continue;
    }
    im.Place(*t);
  }
  im.listener.begun.clear();
  im.listener.ended.clear();
  // Triggers need overlaps only: find new pairs and update touching, without
  // the solver a full step would run for every (dynamic) trigger body.
  auto& contacts = const_cast<b2ContactManager&>(im.b2.GetContactManager());
  contacts.FindNewContacts();
  contacts.Collide();
  const std::vector<Pair> begun = im.listener.begun;
  const std::vector<Pair> ended = im.listener.ended;
  const std::vector<Pair> before = im.touching;
  for (const Pair& p : ended) {
    auto it = std::find(im.touching.begin(), im.touching.end(), p);
    if (it == im.touching.end()) continue;
    im.touching.erase(it);
    im.Both(p, 2, dt);
  }
  // Stay for contacts that were already there before this step.
  for (const Pair& p : before)
    if (std::find(im.touching.begin(), im.touching.end(), p) != im.touching.end()) im.Both(p, 1, dt);
  for (const Pair& p : begun) {
    if (std::find(im.touching.begin(), im.touching.end(), p) != im.touching.end()) continue;
    // An area switched off by a reaction earlier in this step has already been
    // dropped (its exits delivered): its reported begin must not bring it back.
    if (!im.Live(p.a) || !im.Live(p.b)) continue;
    im.touching.push_back(p);
    im.Both(p, 0, dt);
  }
}

void PhysicsWorld::Forget(BoxTrigger& trigger) { impl_->Drop(trigger.handle().serial, trigger.handle()); }

int PhysicsWorld::ContactCount() const { return static_cast<int>(impl_->touching.size()); }

}  // namespace eng
