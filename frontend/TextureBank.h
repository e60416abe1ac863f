#pragma once
// The pictures of the scene on screen, as textures, at the size they are
// drawn. Each picture is in the art folder at three size steps (<name>.png at
// its canvas size, <name>@67.png, <name>@33.png); a plan for a scene loads
// each of its pictures from the smallest step that is not smaller than drawn,
// decoding on worker threads, and frees every picture the plan does not name.
// No CPU copy is kept once a texture is made. A picture that is missing or
// broken is reported in one line naming the file, once, and drawn as nothing.
#include <array>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace fe {

struct Picture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;     // of the texture
  bool opaque = false;  // no transparent pixel: may be copied without blending
};

// One picture a scene can show and the largest window size it is drawn at.
struct PictureNeed {
  int spriteId = 0;
  int w = 0, h = 0;           // 0 x 0: drawn only where its size is not known
  bool fit = true;            // every object keeps its aspect (fits inside w x h)
  bool canvasScaled = false;  // also drawn at an unknown size: plan it at the canvas scale
};

class TextureBank {
 public:
  TextureBank(SDL_Renderer* renderer, std::string artDir);
  ~TextureBank();
  TextureBank(const TextureBank&) = delete;
  TextureBank& operator=(const TextureBank&) = delete;

  // Holds exactly the pictures of `needs` from now on (canvasScale: window
  // pixels per canvas px). Returns how many pictures were decoded.
  int Plan(const std::vector<PictureNeed>& needs, float canvasScale);
  // The same in two halves, so a window never spends a long frame on it:
  // BeginPlan frees what the needs do not name and starts decoding the rest on
  // worker threads (returns how many); FinishPlan uploads what is decoded for
  // at most budgetSeconds (< 0: until done) and is true once the plan is complete.
  int BeginPlan(const std::vector<PictureNeed>& needs, float canvasScale);
  bool FinishPlan(double budgetSeconds);
  // The picture of a sprite id (eng::Sprite::id()); null when there is none.
  // One not in the plan is loaded on the spot and reported (a late load).
  const Picture* Find(int spriteId);

  int lateLoads() const { return lateLoads_; }
  size_t loadedCount() const;
  size_t loadedBytes() const;
  const std::string& artDir() const { return artDir_; }

  static constexpr int kSteps = 3;  // @33, @67, full size; smallest first

 private:
  enum class State : unsigned char { Unknown, Loaded, Missing };
  struct Slot {
    State state = State::Unknown;
    Picture picture;
    int step = -1;                 // which step is loaded
    bool measured = false;         // stepSize read from the files' headers
    std::array<std::array<int, 2>, kSteps> stepSize{};  // w, h; 0 where the file is absent
  };
  Slot& SlotOf(int spriteId);
  void Measure(int spriteId, Slot& slot);
  int StepFor(const Slot& slot, const PictureNeed& need, float canvasScale) const;
  std::string PathOf(int spriteId, int step) const;
  void Free(Slot& slot);

  struct PendingPlan;
  std::unique_ptr<PendingPlan> pending_;
  SDL_Renderer* renderer_;
  std::string artDir_;
  std::vector<Slot> bySprite_;
  float canvasScale_ = 1;
  int lateLoads_ = 0;
};

}  // namespace fe
