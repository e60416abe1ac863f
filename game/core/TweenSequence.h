#pragma once
// A tween sequence as rows: each row moves one of the level's objects and,
// when it gets there, runs its then-action and starts the next row. The
// engine starts a tween issued by a completion at the moment its predecessor
// ended, so the time a long frame runs past a row's end carries into the
// next row (a frame can cross several rows).
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"

namespace game {

template <class Level>
struct TweenRow {
  int target;  // index into the list the sequence runs on
  eng::TweenKind kind;
  eng::Vec3 end;
  double seconds;
  eng::Ease ease = eng::Ease::Linear;
  void (Level::*then)(eng::SceneObject& target) = nullptr;  // on arrival, before the next row
};

// Plays `rows` on `targets` (a list of the level's), then runs `done`.
template <class Level>
void RunTweenSequence(Level& level, eng::List<eng::SceneObject>& targets, std::span<const TweenRow<Level>> rows,
                      void (Level::*done)()) {
  if (rows.empty()) {
    (level.*done)();
    return;
  }
  const TweenRow<Level>& row = rows.front();
  eng::SceneObject& target = *targets[row.target];
  eng::Tween(target, row.kind, row.end, row.seconds, row.ease, 0, [&level, &targets, rows, done] {
    if (rows.front().then) (level.*rows.front().then)(*targets[rows.front().target]);
    RunTweenSequence(level, targets, rows.subspan(1), done);
  });
}

}  // namespace game
