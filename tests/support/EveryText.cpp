/*
 * Builds a game in the requested language, loads its scenes one after another in a single world
 * and hands each non-empty text to the callback. It then sets the kPlayTexts messages on the
 * objects that carry them, found by name in what is loaded after the last scene, and hands those
 * over too. World and game end with the call, so the callback must not keep references to what it
 * gets.
 */
#include "support/EveryText.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/Game.h"
#include "game/lang/Wording.h"

namespace testing_support {

std::string LocaleDir() { return std::string(LS_BINARY_DIR) + "/assets/locale"; }
std::string TemplateCatalogue() { return std::string(LS_BINARY_DIR) + "/po/template.mo"; }

namespace {

struct PlayText {
  const char* object;
  game::Msg msg;
  // Fills the %d, as 5 does in "Reward in %d"; a negative value means the message takes no number.
  int number;
};
// Texts set in play, at their longest.
const PlayText kPlayTexts[] = {
    {"RewardedAdCountdown", game::N_("Reward in %d"), 5},
    {"RewardedAdCountdown", game::N_("Reward earned!"), -1},
};

void Visit(const eng::World& world, const std::string& scene,
           const std::function<void(const eng::World&, const DrawnText&)>& fn) {
  world.ForEachObject([&](eng::SceneObject& obj) {
    if (const eng::Text* t = obj.Get<eng::Text>(); t && !t->text.empty()) fn(world, {scene, obj, *t});
  });
}

}  // namespace

void ForEveryText(const std::string& code, const std::function<void(const eng::World&, const DrawnText&)>& fn) {
  auto world = std::make_unique<eng::World>();
  game::GameConfig config;
  config.headless = true;
  config.adsDemo = true;
  config.lang = code;
  config.localeDir = LocaleDir();
  auto game = std::make_unique<game::Game>(*world, config);
  for (const std::string& scene : world->scenes().Names()) {
    world->LoadSceneNow(scene);
    Visit(*world, scene, fn);
  }
  for (const PlayText& p : kPlayTexts) {
    eng::SceneObject* obj = world->FindByName(p.object);
    eng::Text* text = obj ? obj->Get<eng::Text>() : nullptr;
    if (!text) continue;
    if (p.number >= 0) game::Say(*text, p.msg, p.number);
    else game::Say(*text, p.msg);
    // The scene name is a temporary that lasts only for this call.
    fn(*world, {"in play", *obj, *text});
  }
  game.reset();
  world.reset();
}

}  // namespace testing_support
