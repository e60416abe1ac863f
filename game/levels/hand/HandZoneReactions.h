#pragma once
// The reactions of the hand's zones, one function per row of the contact tables.
namespace eng {
class SceneObject;
class BoxTrigger;
}  // namespace eng

namespace game::hand_zone {

// Own object, the other object's trigger area, the physics step (staying only).
using Reaction = void (*)(eng::SceneObject& own, eng::BoxTrigger& other, float dt);

// Entering.
void TakeCotton(eng::SceneObject& own, eng::BoxTrigger& other, float);
void TouchSpiritBottle(eng::SceneObject& own, eng::BoxTrigger& other, float);
void ApplyBelt(eng::SceneObject& own, eng::BoxTrigger& other, float);
void StartStitching(eng::SceneObject& own, eng::BoxTrigger& other, float);
void CreamCountdown(eng::SceneObject& own, eng::BoxTrigger& other, float);
void StartSpray(eng::SceneObject& own, eng::BoxTrigger& other, float);
void PutBandage(eng::SceneObject& own, eng::BoxTrigger& other, float);

// Staying.
void RubRedMark(eng::SceneObject& own, eng::BoxTrigger& other, float dt);
void TouchIceHint(eng::SceneObject& own, eng::BoxTrigger& other, float dt);
void CoolScratch(eng::SceneObject& own, eng::BoxTrigger& other, float dt);

}  // namespace game::hand_zone
