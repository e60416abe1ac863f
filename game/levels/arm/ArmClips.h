#pragma once
// The arm scene's animation clips: the spirit cap coming off, the injection's
// plunger going home, and the stitching that pauses after each stitch.
#include "engine/anim/AnimationClip.h"

namespace game::arm_clips {

// Names of the objects the clips move, below the animated object.
inline constexpr const char* kPlunger = "Plunger";
inline constexpr const char* kNeedle = "StitchNeedle";
inline constexpr const char* kStitchButton = "StitchingBtn";
inline constexpr int kStitches = 4;
// Local positions of the stitches on the stitching object (along the cut).
inline constexpr float kStitchX[kStitches] = {-66, -22, 22, 66};
inline constexpr float kStitchY[kStitches] = {-12, -4, 4, 12};
inline constexpr float kStitchSeconds = 0.5f;

eng::ClipPtr CapOpening();
// Ends with `Injection_Work_Done`.
eng::ClipPtr Injecting();
// One stitch per `kStitchSeconds`; `Stitching_Work_Stop` after each but the
// last, `Cream_Working_MethodBtn` where the last is done (the clip's end).
eng::ClipPtr Stitching();

}  // namespace game::arm_clips
