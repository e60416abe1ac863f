#pragma once
// Plays the arm operation the way a finger does (press, move, hold, release on
// the headless world), stage by stage, so each test can stop where it looks.
#include <functional>
#include <string>

#include "game/levels/arm/ArmWorkScript.h"
#include "support/GameFixture.h"

namespace arm_test {

constexpr double kFrame = 1.0 / 60.0 + 1e-6;
// Timeline checks, one frame of tolerance: RunUntil(t - kJustBefore) stops in
// the last frame before the one due at t, RunUntil(t + kJustAfter) in the
// first frame after it.
constexpr double kJustBefore = 1.5 / 60.0;
constexpr double kJustAfter = 0.5 / 60.0;

class ArmPlay : public testing_support::GameFixture {
 protected:
  enum class Stage { Intro, Spirit, Tray, Injection, Stitching, Towel, Creams, Rubbing, Bandages };

  void SetUp() override;
  // Plays every stage from the start of the scene up to and including `last`.
  void PlayThrough(Stage last);

  // The stages; each ends when the player may pick the next tool.
  void PlayIntro();
  void PlaySpirit();
  void PlayTray();
  void PlayInjection();
  void PlayStitching();
  void PlayTowel();
  void PlayCreams();
  void PlayRubbing();
  void PlayBandages();

  // Gestures.
  void TapButton(const std::string& name);  // waits until it can be clicked, then taps it
  // Presses `tool`, moves it so `contact` (its trigger area) covers the target's
  // area centre, holds until `done` (or `maxHold` s), then lets go. Returns the
  // game time of the first frame after which `done` held (-1 if never).
  double DragOnto(const std::string& tool, const std::string& contact, const std::string& target,
                  const std::function<bool()>& done, double maxHold = 10, int moves = 20);
  // The usual end of a hold: the target lost its area or the tool its drag behaviour.
  double DragUntilReacted(const std::string& tool, const std::string& contact, const std::string& target);
  void Rub(const std::string& name, double seconds);
  // Steps until `cond` holds (at most `limit` s); the time it first held, or -1.
  double StepUntil(const std::function<bool()>& cond, double limit = 20);

  // What the checks look at.
  game::ArmWorkScript& Arm() { return Obj("LevelController").Need<game::ArmWorkScript>(); }
  bool ButtonEnabled(const std::string& name);
  bool Draggable(const std::string& name);
  bool HasArea(const std::string& name);
  eng::Vec2 AreaCentre(const eng::SceneObject& obj) const;  // canvas px
  std::string SpriteOf(const std::string& name);
  double LastOneShot(const std::string& clip);
  int CountOneShotsAt(const std::string& clip, double t);
  std::string FirstError() const;
};

}  // namespace arm_test
