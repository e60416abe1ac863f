/*
 * Builds the scenery that operations share around their play area and connects it to the level
 * controller. BeginScene makes the sound objects and an empty index; BuildOperationFrame then adds
 * the corner button, both cutscenes, the confetti and the settings panel, each on its own canvas
 * layer. Objects are made from rows first, then found by name to receive labels, components and
 * button actions, and last stored in the level's fields. A name changed in a row must therefore
 * change in the lookups too.
 */
#include "game/core/OperationFrame.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/audio/SettingsPanel.h"
#include "game/audio/SoundScene.h"
#include "game/core/SceneContent.h"
#include "game/core/LevelFrame.h"
#include "game/talk/RevealWithTyping.h"
#include "game/talk/TypeWriteText.h"
#include "game/talk/lipsing.h"

namespace game {

using eng::ObjectRow;

namespace {

// Start positions put the moving parts off screen; the frame slides them in.
// Holders anchor the corners, so the frame's anchored end positions land
// bottom-right (continue buttons) and top-right (banners) as the layout asks.
const ObjectRow kIntroRows[] = {
    {.name = "CutSceneObj1", .sprite = "panel_cutscene", .size = {1920, 1080}},
    {.name = "IntroPatient", .parent = "CutSceneObj1", .sprite = "patient_worried", .pos = {120, -170}, .size = {420, 420}, .raycast = false},
    {.name = "IntroTopRight", .parent = "CutSceneObj1", .pos = {380, 330}, .size = {10, 10}},
    {.name = "IntroBottomRight", .parent = "CutSceneObj1", .pos = {700, -380}, .size = {10, 10}},
    {.name = "DrObj1", .parent = "CutSceneObj1", .sprite = "doctor", .pos = {-1700, -131}, .size = {520, 780}, .raycast = false},
    {.name = "DrMouth1", .parent = "DrObj1", .sprite = "mouth_rest", .pos = {-20, 72}, .size = {140, 90}, .raycast = false},
    {.name = "SurgeryStart1", .parent = "IntroTopRight", .sprite = "banner", .pos = {67, 700}, .size = {980, 240}, .raycast = false},
    {.name = "IntroTitle", .parent = "SurgeryStart1", .pos = {0, 18}, .size = {760, 110}},
    {.name = "IntroBubble", .parent = "IntroTopRight", .sprite = "speech_bubble", .pos = {-40, -300}, .size = {900, 380}, .scale = {0.8f, 0.8f}, .raycast = false},
    {.name = "IntroSpeech", .parent = "IntroBubble", .pos = {40, 20}, .size = {740, 260}},
    {.name = "ContinueBtn1", .parent = "IntroBottomRight", .sprite = "btn_continue", .pos = {-35, -700}, .size = {260, 260}},
};

// The panel waits above its resting place: 1080 high and centred at y 1400, its lower edge is at
// 860, clear of the 540 where its top edge will rest. The continue button waits to the right:
// holder at 700 plus 600 gives 1300, beyond the panel's edge at 960, until LevelFrame slides it to
// -10.
const ObjectRow kCompletionRows[] = {
    {.name = "CutSceneObj2", .sprite = "panel_cutscene", .pos = {0, 1400}, .size = {1920, 1080}},
    {.name = "DonePatient", .parent = "CutSceneObj2", .sprite = "patient_happy", .pos = {560, -120}, .size = {420, 420}, .raycast = false},
    {.name = "DoneTopRight", .parent = "CutSceneObj2", .pos = {380, 330}, .size = {10, 10}},
    {.name = "DoneBottomRight", .parent = "CutSceneObj2", .pos = {700, -380}, .size = {10, 10}},
    {.name = "DrObj2", .parent = "CutSceneObj2", .sprite = "doctor", .pos = {-1700, -131}, .size = {520, 780}, .raycast = false},
    {.name = "DrMouth2", .parent = "DrObj2", .sprite = "mouth_rest", .pos = {-20, 72}, .size = {140, 90}, .raycast = false},
    {.name = "SurgeryStart2", .parent = "DoneTopRight", .sprite = "banner", .pos = {79, 700}, .size = {980, 240}, .raycast = false},
    {.name = "DoneTitle", .parent = "SurgeryStart2", .pos = {0, 18}, .size = {760, 110}},
    {.name = "DoneBubble", .parent = "CutSceneObj2", .sprite = "speech_bubble", .pos = {-80, 60}, .size = {900, 380}, .scale = {0.85f, 0.85f}, .raycast = false},
    {.name = "DrText2", .parent = "DoneBubble", .pos = {40, 20}, .size = {760, 280}},
    {.name = "ContinueBtn2", .parent = "DoneBottomRight", .sprite = "btn_continue", .pos = {600, 7}, .size = {260, 260}},
};

// With a half size of 80 the button spans x -940 to -780 and y 360 to 520, just inside the top
// left corner of a 1920 by 1080 layout.
const ObjectRow kCornerRows[] = {
    {.name = "SettingsButton", .sprite = "btn_settings", .pos = {-860, 440}, .size = {160, 160}},
};

// The celebration rains over the completion panel, so it has a layer above it.
const ObjectRow kCelebrationRows[] = {
    {.name = "Levelparticle", .pos = {0, 600}, .size = {10, 10}},
};

// The mouth is returned so that the caller can hand it to the typing text, as the completion
// cutscene does.
lipsing& AddMouth(eng::World& world, eng::SceneObject& mouth) {
  auto& lips = world.Add<lipsing>(mouth);
  lips.lips = {eng::Sprite("mouth_1"), eng::Sprite("mouth_2"), eng::Sprite("mouth_0"), eng::Sprite("mouth_3")};
  lips.defaultlips = eng::Sprite("mouth_rest");
  return lips;
}

}  // namespace

// Call this before BuildOperationFrame, which needs the index and the play root it holds.
eng::SceneIndex BeginScene(eng::World& world) {
  AddMusicObject(world);
  AddSoundManager(world);
  return eng::BuildObjects(world, {});
}

void BuildOperationFrame(eng::World& world, eng::SceneIndex& index, LevelFrame& level, const FrameLook& look) {
  // index.root is pointed at one canvas after another below, so the play root is kept here and put
  // back before returning. Otherwise whatever is built next through this index would land on the
  // settings canvas.
  eng::SceneObject* playRoot = index.root;

  // One layer below the cutscenes, so the full-size intro and completion panels cover the settings
  // button and it comes free when they slide away.
  index.root = &LayerCanvas(world, "CornerCanvas", kCutsceneLayer - 1);
  eng::BuildMore(world, index, kCornerRows);
  index.root = &LayerCanvas(world, "CutsceneCanvas", kCutsceneLayer);
  eng::BuildMore(world, index, kIntroRows);
  eng::BuildMore(world, index, kCompletionRows);
  index.root = &LayerCanvas(world, "CelebrationCanvas", kCutsceneLayer + 5);
  eng::BuildMore(world, index, kCelebrationRows);

  AddLabel(world, index.Get("IntroTitle"), look.introTitle, kTitleSize, kTextLight, true);
  AddLabel(world, index.Get("DoneTitle"), look.doneTitle, kTitleSize, kTextLight, true);
  // Larger than speech elsewhere: the bubble is drawn at 0.8.
  AddLabel(world, index.Get("IntroSpeech"), look.introSpeech, 64, kTextDark);
  AddMouth(world, index.Get("DrMouth1"));
  // The completion mouth is made last, so it is the lip animation that wakes last.
  lipsing& talking = AddMouth(world, index.Get("DrMouth2"));
  AddLabel(world, index.Get("DrText2"), look.speech, 44, kTextDark);
  auto& typing = world.Add<TypeWriteText>(index.Get("DrText2"));
  typing.time = 0.05f;
  typing.lipscript = &talking;
  // Kept off until LevelFrame::CompletionPanelArrived enables it; otherwise the text could start
  // while the panel is still out of sight.
  typing.SetEnabled(false);

  auto& confetti = world.Add<eng::ParticleEffect>(index.Get("Levelparticle"));
  confetti.kind = eng::ParticleKind::Confetti;
  confetti.sprite = eng::Sprite("confetti_white");
  confetti.burst = 90;
  confetti.speed = 4;
  confetti.lifetime = 3.0f;
  confetti.gravity = -2;
  confetti.direction = -90;
  confetti.spread = 170;
  confetti.sizeScale = 0.6f;
  confetti.emitBox = {16, 0.5f};  // across the whole top edge
  // Alpha 0 hides the bubble together with DrText2, its child, so the panel does not arrive with
  // an empty bubble on show.
  world.Add<eng::CanvasGroup>(index.Get("DoneBubble")).alpha = 0;
  world.Add<RevealWithTyping>(index.Get("DoneBubble"));

  index.root = &LayerCanvas(world, "SettingsCanvas", kSettingsLayer);
  eng::SceneObject& panel = BuildSettingsPanel(world, index);
  index.root = playRoot;

  // The button actions outlive this call, so each holds its own copy of this reference; capturing
  // the local by reference would leave them dangling.
  eng::Ref<LevelFrame> self(&level);
  BindButton(world, index.Get("ContinueBtn1"), "ContinueBtn_Method", [self] { self->ContinueBtn_Method(); });
  BindButton(world, index.Get("ContinueBtn2"), "ContinueBtn_NextScene_Method",
       [self] { self->ContinueBtn_NextScene_Method(); });
  BindButton(world, index.Get("SettingsButton"), "SettingON", [self] { self->SettingON(); });

  // These fields must be set before the level's Start, which moves DrObj1 and SurgeryStart1
  // straight away. The tool buttons, SelectionIndication and Taskparticle are not set here and
  // remain for the level to fill, as do BloodParticle and BeltText when its traits ask for the
  // belt caption.
  level.SettinngPanel = &panel;
  level.CutSceneObj1 = index.Obj("CutSceneObj1");
  level.SurgeryStart1 = index.Obj("SurgeryStart1");
  level.DrObj1 = index.Obj("DrObj1");
  level.ContinueBtn1 = index.Obj("ContinueBtn1");
  level.CutSceneObj2 = index.Obj("CutSceneObj2");
  level.SurgeryStart2 = index.Obj("SurgeryStart2");
  level.DrObj2 = index.Obj("DrObj2");
  level.DrText2 = index.Obj("DrText2");
  level.ContinueBtn2 = index.Obj("ContinueBtn2");
  // This finds the effect only because the component was added to the object further up.
  level.Levelparticle = index.Comp<eng::ParticleEffect>("Levelparticle");
}

}  // namespace game
