/*
 * Owns the optional player, monkey and recorder and runs them from the router's batch hook. The
 * player goes first because it clears the batch, the monkey then adds its events, and the recorder
 * comes last so that it sees the final result. Replay, AddMonkey and Record switch the parts on;
 * Finish has to be called for a recording to get its end line.
 */
#include "game/replay/InputSession.h"

#include "engine/scene/World.h"

namespace game::replay {

InputSession::InputSession(eng::World& world) : world_(world) {
  // The hook holds this object's address, so the destructor has to clear it.
  world_.pointer().onBatch = [this](std::vector<eng::PointerInput>& batch) { Batch(batch); };
}

InputSession::~InputSession() { world_.pointer().onBatch = nullptr; }

void InputSession::Replay(Recording recording) {
  world_.screen() = eng::Screen{recording.screenWidth, recording.screenHeight};
  player_ = std::make_unique<Player>(std::move(recording));
}

void InputSession::AddMonkey(uint64_t seed, double seconds) { monkey_ = std::make_unique<Monkey>(seed, seconds); }

bool InputSession::Record(const std::string& file, const Recording& header, std::string& error) {
  // Opened before it is stored, so a failed open leaves recorder_ as it was.
  auto r = std::make_unique<Recorder>();
  if (!r->Open(file, header, error)) return false;
  recorder_ = std::move(r);
  return true;
}

bool InputSession::Over() const {
  if (player_) return player_->done(world_.clock().frame());
  if (monkey_) return monkey_->done();
  return world_.quitRequested();
}

double InputSession::NextDt(double fallback) {
  // frame() still names the frame before the one about to run, hence + 1.
  return player_ ? player_->DtOf(world_.clock().frame() + 1) : fallback;
}

void InputSession::Batch(std::vector<eng::PointerInput>& batch) {
  const long frame = world_.clock().frame();
  if (player_) player_->Frame(frame, world_, batch);
  if (monkey_) monkey_->Frame(world_, batch);
  if (recorder_) recorder_->Frame(frame, world_.clock().realDeltaTime(), world_.screen(), batch);
}

void InputSession::Finish() {
  if (recorder_) recorder_->Finish(world_.clock().frame());
  recorder_.reset();
}

Recording HeaderOf(eng::World& world, uint64_t seed, double fixedDt, const std::string& scene,
                   const std::string& ads, int64_t utcStartMs) {
  Recording h;
  h.seed = seed;
  h.fixedDt = fixedDt;
  h.scene = scene;
  h.ads = ads;
  h.timeScale = world.clock().timeScale();
  h.screenWidth = world.screen().width;
  h.screenHeight = world.screen().height;
  h.utcStartMs = utcStartMs;
  for (const auto& [key, value] : world.store().values()) h.settings.emplace_back(key, value);
  return h;
}

}  // namespace game::replay
