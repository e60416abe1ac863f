#pragma once
// Scene content of the level frame, shared by the three operation scenes:
// sound manager, music, the intro and completion cutscenes (doctor, banner,
// typed speech, continue buttons), the settings button and panel, and the
// celebration effect. The level's own play area is built before it.
#include "engine/scene/SceneBuilder.h"
#include "game/lang/Translations.h"

namespace game {

class LevelFrame;

struct FrameLook {
  Msg introTitle;   // on the intro banner
  Msg doneTitle;    // on the completion banner
  Msg speech;       // the doctor's completion speech (typed out)
  Msg introSpeech;  // shown beside the doctor in the intro
};

// Canvas sort orders of the layers above the play area.
inline constexpr int kCutsceneLayer = 30;
inline constexpr int kSettingsLayer = 40;

// Starts a scene: music object, sound manager and root canvas, in the order
// that makes them wake before anything that looks for them.
eng::SceneIndex BeginScene(eng::World& world);
// Builds the frame content over the play area and wires the frame fields of `level`.
void BuildOperationFrame(eng::World& world, eng::SceneIndex& index, LevelFrame& level, const FrameLook& look);

}  // namespace game
