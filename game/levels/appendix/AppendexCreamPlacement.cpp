#include "game/levels/appendix/AppendexCreamPlacement.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/DragScript.h"
#include "game/levels/appendix/AppendexWorkScript.h"

namespace game {

namespace {

using eng::Ease;
using eng::TweenKind;
using eng::Vec3;

constexpr int kTube = 11;
constexpr double kMove = 0.5;

// By the number of circles left after this one: where the tube squeezes.
struct SqueezeRow {
  Vec3 at;
  Vec3 tilt;
};
const SqueezeRow kSqueeze[] = {
    {{304, 172, 0}, {0, 0, 20}},   // 0 left: the last blob (step C)
    {{96, 58, 0}, {0, 0, 50}},     // 1 left (step B)
    {{-107, -33, 0}, {0, 0, 20}},  // 2 left (step A)
};

// Steps A and B: where the tube rests, and its tilt, while the next circle waits.
struct RestRow {
  int blob;
  Vec3 at;
  Vec3 tilt;
};
const RestRow kRest[] = {
    {2, {261, 33, 0}, {0, 0, 0}},  // step C: then the tube leaves
    {1, {86, 129, 0}, {0, 0, 50}},
    {0, {-16, 13, 0}, {0, 0, 0}},
};

eng::SceneObject& Tube(AppendexWorkScript& lv) { return *lv.DragTool[kTube]; }

// Step E: the tube is put away.
void PutAway(AppendexWorkScript& lv) { Tube(lv).SetActive(false); }

// Step D: the tube leaves; the creams wait to be rubbed in.
void Leave(AppendexWorkScript& lv) {
  eng::Ref<AppendexWorkScript> level(&lv, "AppendexWorkScript");
  eng::Tween(Tube(lv), TweenKind::AnchoredPosition, Vec3(1417, 90), kMove, Ease::Linear, 0,
             [level] { PutAway(*level); });
  lv.Taskparticle->Play();
  PlayOnce(&SoundManager::TaskCompleteSound);
  lv.Random_Sounds();
  for (long i = 0; i < lv.AllWhiteCreamsObj.Count(); ++i) lv.AllWhiteCreamsObj[i]->SetActive(true);
  lv.HandIndication5->SetActive(true);
}

// Steps A, B and C, by the circles left.
void Squeezed(AppendexWorkScript& lv, long left) {
  const RestRow& rest = kRest[left];
  PlayOnce(&SoundManager::TubeApplySound);
  eng::Tween(*lv.AllCreamsObj[rest.blob], TweenKind::Scale, Vec3(1, 1, 1), kMove);
  eng::Tween(Tube(lv), TweenKind::AnchoredPosition, rest.at, kMove);
  if (left == 0) {
    eng::Ref<AppendexWorkScript> level(&lv, "AppendexWorkScript");
    eng::Tween(Tube(lv), TweenKind::Rotation, rest.tilt, kMove, Ease::Linear, 0, [level] { Leave(*level); });
    return;
  }
  eng::Tween(Tube(lv), TweenKind::Rotation, rest.tilt, kMove);
  lv.SkinCircleIndication[0]->SetActive(true);
  lv.Cream_Tool_ApplyingDrag();
}

}  // namespace

void PlaceCream(AppendexWorkScript& lv, eng::SceneObject& circle, eng::BoxTrigger& circleArea) {
  PlayOnce(&SoundManager::DoingSound);
  RemoveDrag(Tube(lv));
  eng::Destroy(circleArea);
  circle.Need<eng::Image>().SetEnabled(false);
  lv.SkinCircleIndication.Remove(&circle);
  const long left = lv.SkinCircleIndication.Count();
  // With more circles than the tube has squeezes for, it stays where it is, not draggable.
  if (left > 2) return;
  const SqueezeRow& row = kSqueeze[left];
  eng::Ref<AppendexWorkScript> level(&lv, "AppendexWorkScript");
  eng::Tween(Tube(lv), TweenKind::AnchoredPosition, row.at, kMove);
  eng::Tween(Tube(lv), TweenKind::Rotation, row.tilt, kMove, Ease::Linear, 0, [level, left] { Squeezed(*level, left); });
}

}  // namespace game
