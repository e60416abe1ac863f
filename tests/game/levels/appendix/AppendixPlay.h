#pragma once
// Plays the appendix operation the way a child does, through real pointer
// events on the headless world: one method per tool, in play order, each
// returning when its gesture is done (not when the step's effects are over).
#include <functional>
#include <string>

#include "game/bot/FoundGestures.h"
#include "game/levels/appendix/AppendexWorkScript.h"
#include "support/GameFixture.h"

namespace appendix_test {

constexpr double kFrame = 1.0 / 60.0 + 1e-6;

// The steps of the operation, in play order.
enum Stage {
  kIntro,
  kPen,
  kFirstCut,
  kWipe,
  kOpen,
  kScissors,
  kSecondCut,
  kInnerStitch,
  kFirstSpray,
  kClose,
  kSkinStitch,
  kSpiritBottle,
  kPicker,
  kSecondSpray,
  kCreams,
  kRub,
  kBandage,
  kStageCount
};

class AppendixPlay : public testing_support::GameFixture {
 protected:

  game::AppendexWorkScript& Level() const { return *game::AppendexWorkScript::instance; }
  eng::SceneObject& Tool(int i) const { return *Level().DragTool[i]; }

  // Steps frames until `done` holds; returns the time it first held (a test failure after `limit` s).
  double RunUntilTrue(const std::function<bool()>& done, double limit = 60);
  bool ButtonOn(const std::string& name) const;
  bool Active(const std::string& name) const;

  // Gestures; each waits until it can be done. The drags return the time of
  // the frame in which `contact` first held while the finger was on the tool.
  void TapWhenReady(const std::string& button);
  void TapWhenReady(eng::SceneObject& button);
  double DragWhenReady(eng::SceneObject& tool, eng::SceneObject& target, const std::function<bool()>& contact = {});
  double DragWhenReady(const std::string& tool, const std::string& target, const std::function<bool()>& contact = {});
  void RubWhenReady(const std::string& object, double seconds);

  // Loads the scene and plays every stage before `upto`.
  void PlayUntil(Stage upto);
  void Play(Stage stage);
  // Time of the frame in which the last step's reaction was seen (set by some stages).
  double reactedAt = -1;

 private:
  game::BotFinger finger_;
};

}  // namespace appendix_test
