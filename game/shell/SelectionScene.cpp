// Scene content of "SelectionScene": the waiting room with a carousel of six
// cards (one per operation, in the order of the table of operations, then
// "soon" cards whose buttons never work), the two arrows, the title banner,
// the settings button and panel.
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/Operations.h"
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

constexpr const char* kButtons[kPages] = {"SectionBtn0", "SectionBtn1", "SectionBtn2",
                                          "SectionBtn3", "SectionBtn4", "SectionBtn5"};
constexpr const char* kPictures[kPages] = {"SectionPic0", "SectionPic1", "SectionPic2",
                                           "SectionPic3", "SectionPic4", "SectionPic5"};
constexpr const char* kLabelObjects[kPages] = {"SectionLabel0", "SectionLabel1", "SectionLabel2",
                                               "SectionLabel3", "SectionLabel4", "SectionLabel5"};
constexpr Msg kSoonLabel = N_("More operations soon!");

const eng::ObjectRow kHeadRows[] = {
    {.name = "Background", .sprite = "selection_bg", .size = {1920, 1080}, .raycast = false},
    {.name = "TitleBanner", .sprite = "banner", .pos = {0, 405}, .size = {980, 240}, .scale = {0.78f, 0.78f},
     .raycast = false},
    {.name = "Title", .parent = "TitleBanner", .pos = {0, 18}, .size = {760, 110}},
};
const eng::ObjectRow kTailRows[] = {
    {.name = "LeftArrow", .sprite = "btn_arrow_left", .pos = {-600, -50}, .size = {190, 190}},
    {.name = "RightArrow", .sprite = "btn_arrow_right", .pos = {600, -50}, .size = {190, 190}},
    {.name = "SettingsBtn", .sprite = "btn_settings", .pos = {-830, 420}, .size = {170, 170}},
    {.name = "SelectionController", .size = {10, 10}},
};

// The operation of page i, or null for a "soon" page.
const Operation* PageOperation(int i) {
  const auto ops = Operations();
  return i < static_cast<int>(ops.size()) ? &ops[static_cast<size_t>(i)] : nullptr;
}

// A page is its card, the badge on it and its label strip. The play badge under
// an operation's card takes taps and hands them up to the card's button, so the
// play sign a child sees starts the operation like the card does. Page 0 starts
// shown and usable; the others start hidden and transparent, so that paging
// fades them in from nothing.
void AddPageRows(std::vector<eng::ObjectRow>& rows, int i) {
  const bool first = i == 0;
  const float alpha = first ? 1 : 0;
  if (const Operation* op = PageOperation(i)) {
    rows.push_back({.name = kButtons[i], .sprite = op->card.sprite, .pos = kCardAt, .size = kCardSize,
                    .active = first, .alpha = alpha});
    rows.push_back({.name = kPictures[i], .parent = kButtons[i], .sprite = "btn_play", .pos = kBadgeAt,
                    .size = {276, 132}, .alpha = alpha});
  } else {
    rows.push_back({.name = kButtons[i], .sprite = "page_soon", .pos = kCardAt, .size = kCardSize,
                    .active = first, .alpha = alpha});
    rows.push_back({.name = kPictures[i], .parent = kButtons[i], .sprite = "star", .pos = kStarAt,
                    .size = {120, 120}, .alpha = alpha, .raycast = false});
  }
  rows.push_back({.name = kLabelObjects[i], .parent = kButtons[i], .pos = kLabelAt, .size = {660, 80}});
}

std::vector<eng::ObjectRow> SelectionRows() {
  std::vector<eng::ObjectRow> rows(std::begin(kHeadRows), std::end(kHeadRows));
  for (int i = 0; i < kPages; ++i) AddPageRows(rows, i);
  rows.insert(rows.end(), std::begin(kTailRows), std::end(kTailRows));
  return rows;
}

}  // namespace

void BuildSelectionScene(eng::World& world) {
  eng::SceneIndex index = BeginScene(world);
  eng::BuildMore(world, index, SelectionRows());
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
    const Operation* op = PageOperation(i);
    AddLabel(world, label, op ? op->card.label : kSoonLabel, op ? 52 : 44, kTextDark).color.a =
        card.Need<eng::Image>().color.a;
    world.Add<FadeWith>(label).picture = &card.Need<eng::Image>();

    if (op) {
      const char* scene = op->scene;
      BindButton(world, card, op->card.handlerName, [self, scene] { self->GoToLevel(scene); }).SetEnabled(i == 0);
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
