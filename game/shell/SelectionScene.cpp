// Scene content of "SelectionScene": the waiting room with a carousel of six
// cards (hand, arm, appendix, then three "soon" cards whose buttons never
// work), the two arrows, the title banner, the settings button and panel.
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/Scenes.h"
#include "game/audio/SettingsPanel.h"
#include "game/core/OperationFrame.h"
#include "game/core/PulseHint.h"
#include "game/shell/FadeWith.h"
#include "game/shell/SelectionScript.h"
#include "game/core/SceneContent.h"

namespace game {

namespace {

constexpr int kPages = 6;
constexpr eng::Vec2 kCardAt{0, -50};
constexpr eng::Vec2 kCardSize{720, 540};
// The card's label strip (picture px (360, 478) from the top left).
constexpr eng::Vec2 kLabelAt{0, -208};
constexpr eng::Vec2 kBadgeAt{0, -300};
constexpr eng::Vec2 kStarAt{290, 220};

// The play badge under a card takes taps and hands them up to the card's
// button, so the ▶ a child sees starts the operation like the card does.
// Page 0 starts shown and usable; the others start hidden and transparent, so
// that paging fades them in from nothing.
const eng::ObjectRow kRows[] = {
    {.name = "Background", .sprite = "selection_bg", .size = {1920, 1080}, .raycast = false},
    {.name = "TitleBanner", .sprite = "banner", .pos = {0, 405}, .size = {980, 240}, .scale = {0.78f, 0.78f},
     .raycast = false},
    {.name = "Title", .parent = "TitleBanner", .pos = {0, 18}, .size = {760, 110}},
    {.name = "SectionBtn0", .sprite = "page_hand", .pos = kCardAt, .size = kCardSize},
    {.name = "SectionPic0", .parent = "SectionBtn0", .sprite = "btn_play", .pos = kBadgeAt, .size = {276, 132}},
    {.name = "SectionLabel0", .parent = "SectionBtn0", .pos = kLabelAt, .size = {660, 80}},
    {.name = "SectionBtn1", .sprite = "page_arm", .pos = kCardAt, .size = kCardSize, .active = false, .alpha = 0},
    {.name = "SectionPic1", .parent = "SectionBtn1", .sprite = "btn_play", .pos = kBadgeAt, .size = {276, 132}, .alpha = 0},
    {.name = "SectionLabel1", .parent = "SectionBtn1", .pos = kLabelAt, .size = {660, 80}},
    {.name = "SectionBtn2", .sprite = "page_appendix", .pos = kCardAt, .size = kCardSize, .active = false, .alpha = 0},
    {.name = "SectionPic2", .parent = "SectionBtn2", .sprite = "btn_play", .pos = kBadgeAt, .size = {276, 132}, .alpha = 0},
    {.name = "SectionLabel2", .parent = "SectionBtn2", .pos = kLabelAt, .size = {660, 80}},
    {.name = "SectionBtn3", .sprite = "page_soon", .pos = kCardAt, .size = kCardSize, .active = false, .alpha = 0},
    {.name = "SectionPic3", .parent = "SectionBtn3", .sprite = "star", .pos = kStarAt, .size = {120, 120}, .alpha = 0, .raycast = false},
    {.name = "SectionLabel3", .parent = "SectionBtn3", .pos = kLabelAt, .size = {660, 80}},
    {.name = "SectionBtn4", .sprite = "page_soon", .pos = kCardAt, .size = kCardSize, .active = false, .alpha = 0},
    {.name = "SectionPic4", .parent = "SectionBtn4", .sprite = "star", .pos = kStarAt, .size = {120, 120}, .alpha = 0, .raycast = false},
    {.name = "SectionLabel4", .parent = "SectionBtn4", .pos = kLabelAt, .size = {660, 80}},
    {.name = "SectionBtn5", .sprite = "page_soon", .pos = kCardAt, .size = kCardSize, .active = false, .alpha = 0},
    {.name = "SectionPic5", .parent = "SectionBtn5", .sprite = "star", .pos = kStarAt, .size = {120, 120}, .alpha = 0, .raycast = false},
    {.name = "SectionLabel5", .parent = "SectionBtn5", .pos = kLabelAt, .size = {660, 80}},
    {.name = "LeftArrow", .sprite = "btn_arrow_left", .pos = {-600, -50}, .size = {190, 190}},
    {.name = "RightArrow", .sprite = "btn_arrow_right", .pos = {600, -50}, .size = {190, 190}},
    {.name = "SettingsBtn", .sprite = "btn_settings", .pos = {-830, 420}, .size = {170, 170}},
    {.name = "SelectionController", .size = {10, 10}},
};

constexpr const char* kButtons[kPages] = {"SectionBtn0", "SectionBtn1", "SectionBtn2",
                                          "SectionBtn3", "SectionBtn4", "SectionBtn5"};
constexpr const char* kPictures[kPages] = {"SectionPic0", "SectionPic1", "SectionPic2",
                                           "SectionPic3", "SectionPic4", "SectionPic5"};
constexpr const char* kLabelObjects[kPages] = {"SectionLabel0", "SectionLabel1", "SectionLabel2",
                                               "SectionLabel3", "SectionLabel4", "SectionLabel5"};
constexpr Msg kLabels[kPages] = {N_("Hurt Hand"), N_("Scratched Arm"), N_("Tummy Ache"),
                                 N_("More operations soon!"), N_("More operations soon!"), N_("More operations soon!")};

// Which operation each playable page starts; the "soon" pages have none.
using LevelHandler = void (SelectionScript::*)();
struct PageLevel {
  const char* handlerName;
  LevelHandler handler;
};
constexpr PageLevel kLevels[] = {
    {"HandButton", &SelectionScript::HandButton},
    {"ArmButton", &SelectionScript::ArmButton},
    {"AppendexButton", &SelectionScript::AppendexButton},
};

}  // namespace

void BuildSelectionScene(eng::World& world) {
  eng::SceneIndex index = BeginScene(world);
  eng::BuildMore(world, index, kRows);
  AddLabel(world, index.Get("Title"), N_("Who needs a doctor?"), kTitleSize, kTextLight, true);

  eng::SceneObject* playRoot = index.root;
  index.root = &LayerCanvas(world, "SettingsCanvas", kSettingsLayer);
  eng::SceneObject& panel = BuildSettingsPanel(world, index);
  index.root = playRoot;

  auto& selection = world.Add<SelectionScript>(index.Get("SelectionController"));
  eng::Ref<SelectionScript> self(&selection);
  for (int i = 0; i < kPages; ++i) {
    eng::SceneObject& card = index.Get(kButtons[i]);
    eng::SceneObject& picture = index.Get(kPictures[i]);
    selection.AllSectionBtn.push_back(index.Obj(kButtons[i]));
    selection.AllSectionBtnChild.push_back(index.Obj(kPictures[i]));

    eng::SceneObject& label = index.Get(kLabelObjects[i]);
    const bool playable = i < static_cast<int>(std::size(kLevels));
    AddLabel(world, label, kLabels[i], playable ? 52 : 44, kTextDark).color.a = card.Need<eng::Image>().color.a;
    world.Add<FadeWith>(label).picture = &card.Need<eng::Image>();

    if (playable) {
      const PageLevel level = kLevels[i];
      BindButton(world, card, level.handlerName, [self, level] { ((*self).*level.handler)(); }).SetEnabled(i == 0);
      world.Add<PulseHint>(picture).period = 1.2f;
    } else {
      // More operations are coming: the card pages like the others, but its
      // button has nothing behind it, so a press does nothing.
      BindButton(world, card, "", nullptr);
      AddRocking(world, picture, 8, 1.6f);
    }
  }

  auto& left = BindButton(world, index.Get("LeftArrow"), "backBtn", [self] { self->backBtn(); });
  auto& right = BindButton(world, index.Get("RightArrow"), "nextBtn", [self] { self->nextBtn(); });
  left.interactable = false;
  selection.LeftBtn = &left;
  selection.RightBtn = &right;
  selection.SettinngPanel = &panel;
  selection.Count = 0;
  BindButton(world, index.Get("SettingsBtn"), "SettingON", [self] { self->SettingON(); });
}

}  // namespace game
