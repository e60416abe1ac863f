/*
 * Builds the arm scene's three animation clips in code, as keyframe tracks with times in seconds.
 * A track with an empty path moves the animated object itself, while the others name an object
 * below it. Clip events carry method names that ArmWorkScript::AnimationEvent looks up in its own
 * table, so a name changed here must change there too.
 */
#include "game/levels/arm/ArmClips.h"

#include <memory>
#include <string>

namespace game::arm_clips {

using eng::AnimProperty;
using eng::AnimTrack;

namespace {

// The needle holder's tip, from its centre (the picture's needle point).
constexpr float kTipX = -176, kTipY = -2;

}  // namespace

eng::ClipPtr CapOpening() {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "CapOpening";
  clip->length = 0.8f;
  // Up off the neck, then down beside the bottle.
  clip->tracks.push_back(eng::MakeTrack("", AnimProperty::LocalY, {{0, 120}, {0.3f, 200}, {0.8f, -110}}));
  clip->tracks.push_back(eng::MakeTrack("", AnimProperty::LocalX, {{0, 0}, {0.3f, -20}, {0.8f, -175}}));
  clip->tracks.push_back(eng::MakeTrack("", AnimProperty::RotationZ, {{0, 0}, {0.3f, 25}, {0.8f, 0}}));
  return clip;
}

eng::ClipPtr Injecting() {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "Injecting";
  clip->length = 1.5f;
  // The plunger rests for 0.3 seconds, travels for one second, then stays home for 0.2 seconds
  // before the closing event.
  clip->tracks.push_back(eng::MakeTrack(kPlunger, AnimProperty::LocalX, {{0, 100}, {0.3f, 100}, {1.3f, 0}}));
  clip->events.push_back({1.5f, "Injection_Work_Done"});
  return clip;
}

eng::ClipPtr Stitching() {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "Stitching";
  clip->length = kStitchSeconds * kStitches;
  AnimTrack needleX = eng::MakeTrack(kNeedle, AnimProperty::LocalX, {});
  AnimTrack needleY = eng::MakeTrack(kNeedle, AnimProperty::LocalY, {});
  for (int k = 0; k < kStitches; ++k) {
    const float t0 = kStitchSeconds * static_cast<float>(k);
    // Subtracting the tip offset gives the holder's centre that puts the needle point on the
    // stitch. For the first stitch, x is -66 + 176 = 110 and y is -12 + 2 = -10.
    const float x = kStitchX[k] - kTipX, y = kStitchY[k] - kTipY;
    // Above the stitch, through the skin, out and up again.
    needleX.keys.insert(needleX.keys.end(), {{t0, x - 14}, {t0 + 0.25f, x}, {t0 + 0.45f, x + 14}});
    needleY.keys.insert(needleY.keys.end(), {{t0, y + 34}, {t0 + 0.25f, y - 6}, {t0 + 0.45f, y + 34}});
    // The stitch appears 0.05 seconds after the needle's lowest point, so it seems to be left by
    // the needle.
    clip->tracks.push_back(eng::MakeTrack("Stitch" + std::to_string(k + 1), AnimProperty::Active, {{0, 0}, {t0 + 0.3f, 1}}));
    // Stops fall at 0.5, 1.0 and 1.5 seconds, exactly on the next stitch's first key, so the
    // needle waits above it. The last stitch has no stop, since the clip's end event takes over.
    if (k + 1 < kStitches) clip->events.push_back({t0 + kStitchSeconds, "Stitching_Work_Stop"});
  }
  clip->tracks.push_back(std::move(needleX));
  clip->tracks.push_back(std::move(needleY));
  // The needle and the stitch button go when the stitching is done.
  clip->tracks.push_back(eng::MakeTrack(kNeedle, AnimProperty::Active, {{0, 1}, {clip->length, 0}}));
  clip->tracks.push_back(eng::MakeTrack(kStitchButton, AnimProperty::Active, {{0, 1}, {clip->length, 0}}));
  clip->events.push_back({clip->length, "Cream_Working_MethodBtn"});
  return clip;
}

}  // namespace game::arm_clips
