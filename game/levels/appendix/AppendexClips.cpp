// Animation clips of "AppendexScene". A stitching clip draws its seam a third
// per tap: it holds at a pause event after each third, and its last event,
// at the very end, opens the next tool.
#include <memory>

#include "game/levels/appendix/AppendexSceneParts.h"

namespace game::appendix_scene {

namespace {

eng::ClipPtr Stitching(const char* name, const char* pause, const char* done) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  clip->length = 3;
  clip->tracks.push_back({"", eng::AnimProperty::Fill, {{0, 0}, {1, 0.34f}, {2, 0.67f}, {3, 1}}, {}, false});
  clip->events = {{1, pause}, {2, pause}, {3, done}};
  return clip;
}

}  // namespace

eng::ClipPtr InnerStitchingClip() {
  return Stitching("InnerStitching", "Stitching_Work_Appendex_Stop1", "Sapray1_Work_Appendex_Method");
}

eng::ClipPtr SkinStitchingClip() {
  return Stitching("SkinStitching", "Stitching_Work_Appendex_Stop2", "Siprit1_Work_Appendex_Method");
}

eng::ClipPtr SpiritCapClip() {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "CapOpening";
  clip->length = 0.9f;
  // Unscrewed upwards, tipped off to the right, gone.
  clip->tracks.push_back({"", eng::AnimProperty::LocalY, {{0, 120}, {0.4f, 190}, {0.9f, 150}}, {}, false});
  clip->tracks.push_back({"", eng::AnimProperty::LocalX, {{0, 0}, {0.4f, 10}, {0.9f, 140}}, {}, false});
  clip->tracks.push_back({"", eng::AnimProperty::RotationZ, {{0, 0}, {0.4f, 15}, {0.9f, -60}}, {}, false});
  clip->tracks.push_back({"", eng::AnimProperty::Alpha, {{0, 1}, {0.5f, 1}, {0.9f, 0}}, {}, false});
  return clip;
}

}  // namespace game::appendix_scene
