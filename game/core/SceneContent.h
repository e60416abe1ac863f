#pragma once
// Small pieces of scene content every screen shares: labels, button
// bindings, layer canvases, tinted backdrops and the gentle idle motions that
// keep a children's screen alive.
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/core/Nth.h"
#include "game/lang/Translations.h"

namespace eng {
class Animator;
class Text;
class Image;
}  // namespace eng

namespace game {

inline constexpr eng::Color kTextDark{0.231f, 0.165f, 0.290f, 1};
inline constexpr eng::Color kTextLight{1, 1, 1, 1};

// Text sizes of the house style (canvas px).
inline constexpr float kTitleSize = 72;
inline constexpr float kButtonTextSize = 48;

// `text` is English, marked N_ / NC_ for the template, and drawn in the player's language.
eng::Text& AddLabel(eng::World& world, eng::SceneObject& obj, const Msg& text, float size, eng::Color color,
                    bool outline = false);

// Binds a button on `obj` to a handler (the name is what error lines and tools show).
template <class F>
eng::Button& BindButton(eng::World& world, eng::SceneObject& obj, const char* handler, F&& fn) {
  auto& b = world.Add<eng::Button>(obj);
  b.handlerName = handler;
  b.onClick = std::forward<F>(fn);
  return b;
}

// The animator of a clip on `obj`, off until a step switches it on. With
// relayEvents the clip's named events go to the level being played.
eng::Animator& AddClip(eng::World& world, eng::SceneObject& obj, eng::ClipPtr clip, bool relayEvents = false);

// A controller field and the scene object it is bound to, by name.
template <class Level>
struct FieldRow {
  eng::Ref<eng::SceneObject> Level::*field;
  const char* object;
};

// Binds each row's field to its object, in row order (an absent object is
// named by the field's ref when it is used).
template <class Level, size_t N>
void WireFields(Level& level, const eng::SceneIndex& index, const FieldRow<Level> (&rows)[N]) {
  for (const FieldRow<Level>& row : rows) level.*row.field = index.Obj(row.object);
}

// A root canvas drawn above the lower sort orders.
eng::SceneObject& LayerCanvas(eng::World& world, const char* name, int order);
// A plain coloured rectangle over the object's rect; it takes ray casts, so a
// backdrop behind a dialog keeps taps away from the screen below.
eng::Image& AddTint(eng::World& world, eng::SceneObject& obj, eng::Color color);

// A tool's contact area as the box round the line from its working end to the
// point the finger holds (both in the zone object's px from its rect centre),
// `thickness` across: the tool works with its tip and with the finger on the target.
// The zone gets a trigger area if it has none.
void ReachToGrip(eng::SceneObject& zone, eng::Vec2 tip, eng::Vec2 grip, float thickness);

// Idle motions, played by a looping animator on the object.
void AddBreathing(eng::World& world, eng::SceneObject& obj, float amount, float period);
void AddRocking(eng::World& world, eng::SceneObject& obj, float degrees, float period);
void AddBobbing(eng::World& world, eng::SceneObject& obj, float pixels, float period);

}  // namespace game
