/*
 * Walks the recorded entries with two cursors, because DtOf is asked for a frame's length before
 * Frame plays that frame's input. Both only move forward, so frames must be asked for in rising
 * order.
 */
#include "game/replay/Player.h"

#include "engine/scene/World.h"

namespace game::replay {

Player::Player(Recording recording) : rec_(std::move(recording)), dt_(rec_.fixedDt) {}

double Player::DtOf(long frame) {
  const std::vector<Entry>& e = rec_.entries;
  // A length holds until the next change: an entry of 0.02 at frame 5 counts from frame 5 on.
  for (; nextDt_ < e.size() && e[nextDt_].frame <= frame; ++nextDt_)
    if (e[nextDt_].kind == Entry::Kind::Dt) dt_ = e[nextDt_].dt;
  return dt_;
}

void Player::Frame(long frame, eng::World& world, std::vector<eng::PointerInput>& batch) {
  batch.clear();
  const std::vector<Entry>& e = rec_.entries;
  for (; next_ < e.size() && e[next_].frame <= frame; ++next_) {
    if (e[next_].frame < frame) continue;  // a frame this run never routed
    switch (e[next_].kind) {
      case Entry::Kind::Pointer: batch.push_back(e[next_].input); break;
      case Entry::Kind::Screen: world.screen() = eng::Screen{e[next_].width, e[next_].height}; break;
      case Entry::Kind::Dt: break;
    }
  }
  if (frame >= rec_.endFrame) world.Quit();
}

}  // namespace game::replay
