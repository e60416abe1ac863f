// The cream tube on the cream markers: by the number of markers left the tube
// glides to its tilt point, lays a cream, and waits beside it for the next.
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/DragScript.h"
#include "game/levels/arm/ArmWorkScript.h"
#include "game/levels/arm/ArmZoneReactions.h"

namespace game::arm_zone {

namespace {

using eng::TweenKind;
using eng::Vec3;

constexpr int kCreams = 6;
constexpr double kGlide = 0.5;
constexpr Vec3 kTilt{0, 0, 20};
constexpr Vec3 kUpright{0, 0, 0};

// By cream k (= 5 - markers left): where the tilted tube lays it, and where it waits after.
struct CreamRow {
  Vec3 tiltPoint;
  Vec3 waitPoint;
};
constexpr CreamRow kCreamRows[kCreams] = {
    {{-303, 124, 0}, {-249, 264, 0}}, {{-347, -5, 0}, {-266, 104, 0}}, {{-120, -24, 0}, {-35, 84, 0}},
    {{130, 55, 0}, {221, 158, 0}},    {{510, -34, 0}, {604, 72, 0}},   {{337, 58, 0}, {417, 90, 0}},
};

void CreamsPlaced(ArmWorkScript& arm) {
  arm.Taskparticle->Play();
  PlayOnce(&SoundManager::TaskCompleteSound);
  arm.Random_Sounds();
  eng::Ref<ArmWorkScript> level(&arm);
  eng::Tween(*arm.DragTool[5], TweenKind::AnchoredPosition, Vec3(1417, 90), kGlide, eng::Ease::Linear, 0,
             [level] { level->DragTool[5]->SetActive(false); });
  arm.HandIndication3->SetActive(true);
  for (long i = 0; i < arm.AllWhiteCreamsObj.Count(); ++i) arm.AllWhiteCreamsObj[i]->SetActive(true);
}

void CreamLaid(ArmWorkScript& arm, int k) {
  PlayOnce(&SoundManager::TubeApplySound);
  eng::Tween(arm.AllCreamsObj.at(k), TweenKind::Scale, Vec3(1, 1, 1), kGlide);
  eng::Tween(*arm.DragTool[5], TweenKind::AnchoredPosition, kCreamRows[k].waitPoint, kGlide);
  if (k == kCreams - 1) {
    eng::Ref<ArmWorkScript> level(&arm);
    eng::Tween(*arm.DragTool[5], TweenKind::Rotation, kUpright, kGlide, eng::Ease::Linear, 0,
               [level] { CreamsPlaced(*level); });
    return;
  }
  eng::Tween(*arm.DragTool[5], TweenKind::Rotation, kUpright, kGlide);
  arm.SkinCircleIndication[0]->SetActive(true);
  // Made draggable where it stands now (the tilt point): a stray release jumps back here.
  arm.Cream_Tool_ApplyingDrag();
}

}  // namespace

// E: the tube's tip reaches the next cream marker.
void LayCream(ArmContact& c) {
  ArmWorkScript& arm = *c.level;
  eng::SceneObject& marker = c.other;
  PlayOnce(&SoundManager::DoingSound);
  RemoveDrag(*arm.DragTool[5]);
  RemoveTrigger(marker);
  marker.Need<eng::Image>().SetEnabled(false);
  arm.SkinCircleIndication.Remove(&marker);
  const long left = arm.SkinCircleIndication.Count();
  if (left > kCreams - 1) return;
  const int k = kCreams - 1 - static_cast<int>(left);
  eng::Tween(*arm.DragTool[5], TweenKind::AnchoredPosition, kCreamRows[k].tiltPoint, kGlide);
  eng::Ref<ArmWorkScript> level(&arm);
  eng::Tween(*arm.DragTool[5], TweenKind::Rotation, kTilt, kGlide, eng::Ease::Linear, 0,
             [level, k] { CreamLaid(*level, k); });
}

}  // namespace game::arm_zone
