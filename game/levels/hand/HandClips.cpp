/*
 * Builds the hand scene's motions as keyframe tracks, making a fresh clip on each call. The stitch
 * clip also fires events by name; HandWorkScript looks those names up in its event table, so a
 * renamed handler must be renamed here too.
 */
#include "game/levels/hand/HandClips.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::hand_clips {

using eng::AnimProperty;
using eng::AnimTrack;

eng::ClipPtr CapOpening() {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "CapOpening";
  // Movement ends at 0.9, but the fade reaches 0 only at 1.0, so a shorter clip would leave the
  // cap partly visible.
  clip->length = 1.0f;
  // Unscrews upwards, then tumbles off to the right and fades.
  clip->tracks = {
      eng::MakeTrack("", AnimProperty::LocalY, {{0, 120}, {0.35f, 215}, {0.9f, -10}}),
      eng::MakeTrack("", AnimProperty::LocalX, {{0, 0}, {0.35f, 0}, {0.9f, 170}}),
      eng::MakeTrack("", AnimProperty::RotationZ, {{0, 0}, {0.15f, 12}, {0.3f, -12}, {0.35f, 0}, {0.9f, -100}}),
      eng::MakeTrack("", AnimProperty::Alpha, {{0, 1}, {0.7f, 1}, {1.0f, 0}}),
  };
  return clip;
}

eng::ClipPtr Stitching() {
  constexpr int kStitches = 4;
  constexpr float kEach = 0.6f;  // a stitch draws in over this time
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "Stitching";
  for (int i = 0; i < kStitches; ++i) {
    const std::string child = "Stitch" + std::to_string(i + 1);
    // Stitches appear at 0.3, 0.9, 1.5 and 2.1 seconds.
    const float shown = kEach * static_cast<float>(i) + 0.3f;
    clip->tracks.push_back(eng::MakeTrack(child, AnimProperty::Active, {{0, 0}, {shown, 1}}));
    clip->tracks.push_back(eng::MakeTrack(child, AnimProperty::ScaleX, {{0, 0.2f}, {shown, 0.2f}, {shown + 0.2f, 1}}));
    clip->tracks.push_back(eng::MakeTrack(child, AnimProperty::ScaleY, {{0, 0.2f}, {shown, 0.2f}, {shown + 0.2f, 1}}));
    const bool last = i == kStitches - 1;
    // Fires 0.05 after the stitch reaches full size, so a pause never catches it half grown: the
    // first is full at 0.5 and holds at 0.55, before the second shows at 0.9.
    clip->events.push_back({shown + 0.25f, last ? "IceCube_Working_MethodBtn" : "Stitching_Work_Stop2"});
  }
  // 2.5 seconds, which keeps the last event (2.35) inside the clip. Set before the button track,
  // which reads it.
  clip->length = kEach * kStitches + 0.1f;
  // The button goes once the last stitch is in (it is shown by the zone, before the clip starts).
  clip->tracks.push_back(eng::MakeTrack("StitchingBtn", AnimProperty::Active, {{0, 1}, {clip->length, 0}}));
  return clip;
}

eng::ClipPtr DragHint(eng::Vec2 fromTip, eng::Vec2 toTip) {
  const eng::Vec2 a = fromTip - kFingertip, b = toTip - kFingertip;
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "DragHint";
  // The hand fades out by 1.75, so the jump back to the start at 1.8 is not seen.
  clip->length = 1.8f;
  clip->loop = true;
  clip->tracks = {
      eng::MakeTrack("", AnimProperty::LocalX, {{0, a.x}, {0.25f, a.x}, {1.35f, b.x}, {1.8f, b.x}}),
      eng::MakeTrack("", AnimProperty::LocalY, {{0, a.y}, {0.25f, a.y}, {1.35f, b.y}, {1.8f, b.y}}),
      eng::MakeTrack("", AnimProperty::Alpha, {{0, 0}, {0.2f, 1}, {1.45f, 1}, {1.75f, 0}}),
  };
  return clip;
}

}  // namespace game::hand_clips
