#pragma once
// The reactions of the arm's target zones; ArmTriggerScript picks one by the
// zone's name and the other object's tag or name.
namespace eng {
class SceneObject;
}

namespace game {

class ArmWorkScript;

namespace arm_zone {

// zone: the object carrying the zone; other: the object of the other trigger;
// dt: the physics step (continuing contacts only).
using Reaction = void (*)(ArmWorkScript& arm, eng::SceneObject& zone, eng::SceneObject& other, float dt);

// Contact begins.
void TakeCotton(ArmWorkScript&, eng::SceneObject& zone, eng::SceneObject& cotton, float);
void ReachBottle(ArmWorkScript&, eng::SceneObject& zone, eng::SceneObject& bottle, float);
void Inject(ArmWorkScript&, eng::SceneObject& zone, eng::SceneObject& injection, float);
void StartStitching(ArmWorkScript&, eng::SceneObject& zone, eng::SceneObject& stitcher, float);
void LayCream(ArmWorkScript&, eng::SceneObject& zone, eng::SceneObject& marker, float);
void PlaceFirstBandage(ArmWorkScript&, eng::SceneObject& zone, eng::SceneObject& bandageOn, float);
void PlaceSecondBandage(ArmWorkScript&, eng::SceneObject& zone, eng::SceneObject& bandageOn, float);

// Contact continues.
void WipeRedScratch(ArmWorkScript&, eng::SceneObject& cotton, eng::SceneObject& scratch, float dt);
void TouchTowelHint(ArmWorkScript&, eng::SceneObject& towel, eng::SceneObject& hint, float dt);
void CoolSkinScratch(ArmWorkScript&, eng::SceneObject& towel, eng::SceneObject& scratch, float dt);

// Removes an object's box trigger (nothing happens when it has none).
void RemoveTrigger(eng::SceneObject& obj);

}  // namespace arm_zone
}  // namespace game
