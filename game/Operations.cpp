/*
 * Holds the table that ties each operation's route, scene, build index, builder, bot route,
 * traits, ad counter and selection card together. Callers walk it as a span or look up one row by
 * route; both reach the same static rows, so pointers to them stay valid.
 */
#include "game/Operations.h"

#include "engine/scene/World.h"
#include "game/ads/AdHooks.h"
#include "game/levels/appendix/AppendexOperation.h"
#include "game/levels/appendix/AppendexWorkScript.h"
#include "game/levels/arm/ArmOperation.h"
#include "game/levels/arm/ArmWorkScript.h"
#include "game/levels/hand/HandOperation.h"
#include "game/levels/hand/HandWorkScript.h"

namespace game {

namespace {

template <class Counter>
void PlaceCounter(eng::World& world, eng::SceneObject& obj) {
  // An object that already has this counter keeps it, so calling twice adds no second one.
  if (!obj.Get<Counter>()) world.Add<Counter>(obj);
}

// In selection-page order; build indices follow the shell's scenes.
const Operation kOperations[] = {
    {"hand", "HandScene", 4, BuildHandScene, HandRoute, &kHandTraits, PlaceCounter<Intercount>,
     {"page_hand", N_("Hurt Hand"), "HandButton", false}},
    {"arm", "ArmScene", 5, BuildArmScene, ArmRoute, &kArmTraits, PlaceCounter<Intercount2>,
     {"page_arm", N_("Scratched Arm"), "ArmButton", false}},
    {"appendix", "AppendexScene", 6, BuildAppendexScene, AppendixRoute, &kAppendixTraits, PlaceCounter<Intercount3>,
     {"page_appendix", N_("Tummy Ache"), "AppendexButton", true}},
};

}  // namespace

std::span<const Operation> Operations() { return kOperations; }

// Compares the whole route exactly; an empty or unknown one gives null, so check before use.
const Operation* FindOperation(std::string_view route) {
  for (const Operation& op : kOperations)
    if (route == op.route) return &op;
  return nullptr;
}

}  // namespace game
