#pragma once
// The cream tube meeting a cream circle: the tube is led through the blobs by
// chained tweens and re-armed between circles; after the third it leaves.
namespace eng {
class SceneObject;
class BoxTrigger;
}  // namespace eng

namespace game {

class AppendexWorkScript;

// The tube's tip (zone "CollisionObj3") touched `circle`, whose trigger is `circleArea`.
void PlaceCream(AppendexWorkScript& level, eng::SceneObject& circle, eng::BoxTrigger& circleArea);

}  // namespace game
