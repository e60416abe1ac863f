#pragma once
// One rubbing event on a level's spread cream, the same in every operation:
// the tap sound while the effect source is silent, the hint goes, the blob
// fades by the frame time while the spread layer shows by as much, and a layer
// that reached 0.9 stops taking rubbing.
namespace eng {
class SceneObject;
}

namespace game {

class LevelFrame;

inline constexpr float kRubbedIn = 0.9f;

// True once every one of the level's first `count` spread layers reached 0.9.
bool RubCreamIn(LevelFrame& level, eng::SceneObject& hint, int index, int count);

// The creams are in (hand and arm): the burst and chime unless the burst still
// plays, every spread layer fades out over 2 s and each fade's end opens tool
// `nextTool`, and the blobs go.
void CreamsAbsorbed(LevelFrame& level, int nextTool);

}  // namespace game
