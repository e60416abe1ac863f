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

}  // namespace game
