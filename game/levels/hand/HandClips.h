#pragma once
// The hand scene's animation clips: the spirit cap coming off, the stitches
// appearing one per tap, and the looping drag hints.
#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"
#include "game/core/GlideHint.h"

namespace game::hand_clips {

eng::ClipPtr CapOpening();
// Four stitches (children "Stitch1".."Stitch4"); the clip holds after each of
// the first three and finishes the step after the fourth, then puts the
// stitch button (child "StitchingBtn") away.
eng::ClipPtr Stitching();
// A pointing hand gliding from one canvas point to another, over and over
// (positions are where its fingertip is).
eng::ClipPtr DragHint(eng::Vec2 fromTip, eng::Vec2 toTip);

// The pointing hand's fingertip, from its centre (the picture points left).
inline constexpr eng::Vec2 kFingertip = kPointingFingertip;

}  // namespace game::hand_clips
