#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"

namespace eng {

struct PhysicsWorld::Impl {
  World& world;
};

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(Impl{world})) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Advance(double dt) {
  accumulator_ += dt;
  while (accumulator_ + 1e-9 >= kStep) {
    accumulator_ -= kStep;
    Step(static_cast<float>(kStep));
  }
}

void PhysicsWorld::Step(float) {}
void PhysicsWorld::Forget(BoxTrigger&) {}
int PhysicsWorld::ContactCount() const { return 0; }

}  // namespace eng
