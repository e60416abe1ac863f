#pragma once
// Trigger contacts: each box trigger follows its object every physics step;
// begin / stay (with the step's dt) / end are delivered to the behaviours of
// both objects. An inactive object or a removed area ends its contacts.
#include <memory>

namespace eng {

class World;
class BoxTrigger;

class PhysicsWorld {
 public:
  static constexpr double kStep = 0.02;
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Runs as many fixed steps as the accumulated game time allows.
  void Advance(double dt);
  void Step(float dt);
  // A trigger is going away: end its contacts now and free its body.
  void Forget(BoxTrigger& trigger);
  int ContactCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  double accumulator_ = 0;
};

}  // namespace eng
