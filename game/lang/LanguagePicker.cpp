/*
 * Builds the globe on the caller's root and the picker on its own canvas, then connects both to
 * one LanguageMenu. That menu sits on the picker object, which starts inactive, and the globe's
 * handler reaches it through a reference. The pills are laid out from the language table, so a new
 * language gets its pill without a change here until the rows outgrow the box.
 */
#include "game/lang/LanguagePicker.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneContent.h"
#include "game/lang/LanguageMenu.h"
#include "game/lang/Languages.h"

namespace game {

namespace {

const eng::ObjectRow kRows[] = {
    {.name = "LanguagePicker", .size = {1920, 1080}, .active = false},
    {.name = "LanguageBox", .parent = "LanguagePicker", .sprite = "panel_language", .size = {1500, 860}},
    {.name = "LanguageGlobe", .parent = "LanguageBox", .sprite = "btn_globe", .pos = {0, 352}, .size = {120, 120},
     .raycast = false},
    {.name = "LanguageClose", .parent = "LanguageBox", .sprite = "btn_close", .pos = {680, 370}, .size = {140, 140}},
};

constexpr eng::Color kDim{0.231f, 0.165f, 0.290f, 0.55f};
constexpr int kColumns = 3;
constexpr eng::Vec2 kPillSize{440, 130};
constexpr float kColumnStep = 470, kRowStep = 150, kTopRow = 170;
constexpr float kNameSize = 52;

}  // namespace

void BuildLanguagePicker(eng::World& world, eng::SceneIndex& index, eng::Vec2 globeAt) {
  eng::SceneObject* playRoot = index.root;
  eng::SceneObject& globe = world.Create("LanguageBtn", playRoot);
  globe.SetAnchoredPosition(globeAt);
  globe.size = {170, 170};
  world.Add<eng::Image>(globe).sprite = eng::Sprite("btn_globe");
  index.Put(globe);

  // The rows without a parent are built under index.root, so it points at the new canvas for this
  // one call. It is put back afterwards, or whatever the caller builds next would land on the
  // picker's layer.
  index.root = &LayerCanvas(world, "LanguageCanvas", kLanguageLayer);
  eng::BuildMore(world, index, kRows);
  index.root = playRoot;
  AddTint(world, index.Get("LanguagePicker"), kDim);

  auto& menu = world.Add<LanguageMenu>(index.Get("LanguagePicker"));
  menu.Picker = index.Obj("LanguagePicker");
  eng::Ref<LanguageMenu> self(&menu);
  eng::SceneObject& box = index.Get("LanguageBox");
  const auto languages = Languages();
  for (size_t i = 0; i < languages.size(); ++i) {
    const int count = static_cast<int>(languages.size()), at = static_cast<int>(i);
    const int row = at / kColumns, column = at % kColumns;
    // A short last row sits in the middle.
    const int inRow = std::min(kColumns, count - row * kColumns);
    // Columns are centred on the box. With 11 languages the last row holds 11 - 9 = 2 pills, at x
    // = -235 and 235, while a full row has -470, 0 and 470; the fourth row's y is 170 - 3 * 150 =
    // -280.
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kColumnStep;
    eng::SceneObject& pill = world.Create(std::string("Language_") + languages[i].code, &box);
    pill.SetAnchoredPosition({x, kTopRow - static_cast<float>(row) * kRowStep});
    pill.size = kPillSize;
    auto& img = world.Add<eng::Image>(pill);
    img.sprite = eng::Sprite("btn_language");
    // Added in table order, which is what MarkCurrent relies on to colour the right pill.
    menu.Choices.emplace_back(&img);
    // A language's own name is never translated: it is what its speakers look for.
    eng::SceneObject& name = world.Create(std::string("LanguageName_") + languages[i].code, &pill);
    name.size = {kPillSize.x - 60, kPillSize.y - 40};
    name.SetAnchoredPosition({0, 4});
    auto& text = world.Add<eng::Text>(name);
    text.SetUtf8(languages[i].ownName);
    text.fontSize = kNameSize;
    text.color = kTextDark;
    // The handler passes the language's stored number, not its position in the table, because
    // Choose looks it up by number and saves it.
    const int number = languages[i].number;
    BindButton(world, pill, "Choose", [self, number] { self->Choose(number); });
  }
  BindButton(world, globe, "GlobeON", [self] { self->GlobeON(); });
  BindButton(world, index.Get("LanguageClose"), "GlobeOFF", [self] { self->GlobeOFF(); });
}

}  // namespace game
