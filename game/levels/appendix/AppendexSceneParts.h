#pragma once
// The pieces of "AppendexScene" beyond the shared frame: the object tables
// (patient, tools, hints), the animation clips, and the wiring that adds
// behaviours and effects and fills the controller's fields.
#include <span>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/SceneBuilder.h"

namespace game {
class AppendexWorkScript;
}

namespace game::appendix_scene {

// Where the incision lies (its centre and slant), and where used tools go.
inline constexpr eng::Vec2 kIncision{-80, 67};
inline constexpr float kIncisionSlant = 32.5f;
inline constexpr eng::Vec2 kParking{1660, -265};

// Drawn bottom to top: the tummy, the wound pictures, what is treated, the zones.
std::span<const eng::ObjectRow> PatientRows();
// The tools, off screen until picked (drawn over the tool bar).
std::span<const eng::ObjectRow> ToolRows();
// Pointing hands and rings (drawn over everything of the play area).
std::span<const eng::ObjectRow> HintRows();

// Stitching: three taps, each drawing a third of the seam; the end opens the next tool.
eng::ClipPtr InnerStitchingClip();
eng::ClipPtr SkinStitchingClip();
// The spirit bottle's cap lifting off.
eng::ClipPtr SpiritCapClip();

// Behaviours, effects, clips and bindings; then the controller's fields.
void WireAppendexLevel(eng::World& world, eng::SceneIndex& index, AppendexWorkScript& level);

}  // namespace game::appendix_scene
