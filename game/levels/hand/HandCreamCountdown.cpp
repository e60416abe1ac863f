// The cream tube's tip touches the next skin circle: the tube glides to the
// circle, tilts, and its tilt lays the cream; after the sixth the tube leaves.
#include <iterator>

#include "engine/anim/ParticleEffect.h"
#include "engine/physics/BoxTrigger.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/core/DragScript.h"
#include "game/levels/hand/HandWorkScript.h"
#include "game/levels/hand/HandZoneReactions.h"

namespace game::hand_zone {

using eng::Ease;
using eng::TweenKind;
using eng::Vec3;

namespace {

constexpr int kTube = 5;
constexpr double kMove = 0.5;
constexpr Vec3 kTilt{0, 0, 20};

// Where the tube stands, tilted, for the circle being filled; index = circles left.
constexpr Vec3 kCountdown[] = {{174, -30}, {158, 83}, {4, 168}, {-163, 45}, {-403, -9}, {-395, 90}};
// Where the tube lifts to after laying cream k (0 to 4).
constexpr Vec3 kLift[] = {{-325, 205}, {-318, 97}, {-78, 165}, {94, 286}, {251, 182}};

HandWorkScript& Hand() { return *HandWorkScript::instance; }
eng::SceneObject& Tube() { return *Hand().DragTool[kTube]; }

void GrowCream(int k) {
  PlayOnce(&SoundManager::TubeApplySound);
  eng::Tween(*Hand().AllCreamsObj[k], TweenKind::Scale, Vec3(1, 1, 1), kMove);
}

void CreamStep(int k) {
  HandWorkScript& hand = Hand();
  GrowCream(k);
  eng::Tween(Tube(), TweenKind::AnchoredPosition, kLift[k], kMove);
  eng::Tween(Tube(), TweenKind::Rotation, Vec3(0, 0, 0), kMove);
  hand.SkinCircleIndication[0]->SetActive(true);
  hand.Cream_Tool_ApplyingDrag();
}

void TubeLeaves() {
  eng::Tween(Tube(), TweenKind::AnchoredPosition, Vec3(1417, 90), kMove, Ease::Linear, 0,
             [] { Tube().SetActive(false); });
  HandWorkScript& hand = Hand();
  for (long i = 0; i < hand.AllWhiteCreamsObj.Count(); ++i) hand.AllWhiteCreamsObj[i]->SetActive(true);
  hand.HandIndication3->SetActive(true);
  hand.Taskparticle->Play();
  PlayOnce(&SoundManager::TaskCompleteSound);
  hand.Random_Sounds();
}

void Finish() {
  eng::Tween(Tube(), TweenKind::AnchoredPosition, Vec3(261, 33), kMove);
  eng::Tween(Tube(), TweenKind::Rotation, Vec3(0, 0, 0), kMove, Ease::Linear, 0, [] { TubeLeaves(); });
}

}  // namespace

void CreamCountdown(HandContact& c) {
  eng::BoxTrigger& other = c.otherArea;
  HandWorkScript& hand = Hand();
  PlayOnce(&SoundManager::DoingSound);
  RemoveDrag(Tube());
  eng::SceneObject& circle = other.owner();
  eng::Destroy(other);
  circle.Need<eng::Image>().SetEnabled(false);
  hand.SkinCircleIndication.Remove(&circle);
  const long n = hand.SkinCircleIndication.Count();
  if (n > 5) return;
  if (n == 0) GrowCream(5);
  eng::Tween(Tube(), TweenKind::AnchoredPosition, kCountdown[n], kMove);
  const int k = 5 - static_cast<int>(n);
  eng::Tween(Tube(), TweenKind::Rotation, kTilt, kMove, Ease::Linear, 0, [k] {
    if (k == 5) Finish();
    else CreamStep(k);
  });
}

}  // namespace game::hand_zone
