#include "frontend/TextureBank.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/ui/Sprite.h"
#include "frontend/WorkerThreads.h"

namespace fe {

namespace {

// File suffix of each size step, smallest first (see assets/CMakeLists.txt).
constexpr const char* kStepSuffix[TextureBank::kSteps] = {"@33", "@67", ""};
constexpr float kStepZoom[TextureBank::kSteps] = {LS_ART_ZOOM_33, LS_ART_ZOOM_67, 1.0f};  // set by assets/

bool IsOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  if (SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & s->format->Amask) != s->format->Amask) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

// Width and height from a PNG's header, without decoding; {0, 0} when it is not one.
std::array<int, 2> PngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {0, 0};
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature, kSignature + 8, head) || std::string(reinterpret_cast<char*>(head + 12), 4) != "IHDR")
    return {1, 1};  // there but not a PNG: decoding will name the problem
  auto be32 = [&head](int at) {
    return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
  };
  return {std::max(1, be32(16)), std::max(1, be32(20))};
}

// A picture file read into memory, in the layout the software renderer's quick blitters are made for.
struct Decoded {
  SDL_Surface* surface = nullptr;
  bool opaque = false;
  std::string error;
};

Decoded Decode(const std::string& path) {
  Decoded d;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    d.error = IMG_GetError();
    return d;
  }
  d.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!d.surface) d.error = SDL_GetError();
  else d.opaque = IsOpaque(d.surface);
  return d;
}

// Makes the texture and frees the decoded pixels; an empty picture (after one error line) on failure.
Picture Upload(SDL_Renderer* renderer, const std::string& path, Decoded&& d) {
  if (!d.surface) {
    std::fprintf(stderr, "little-surgeon: cannot load picture %s (%s)\n", path.c_str(), d.error.c_str());
    return {};
  }
  Picture pic{SDL_CreateTextureFromSurface(renderer, d.surface), d.surface->w, d.surface->h, d.opaque};
  SDL_FreeSurface(d.surface);
  if (!pic.texture) {
    std::fprintf(stderr, "little-surgeon: cannot load picture %s (%s)\n", path.c_str(), SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(pic.texture, SDL_ScaleModeLinear);
  return pic;
}

}  // namespace

TextureBank::TextureBank(SDL_Renderer* renderer, std::string artDir)
    : renderer_(renderer), artDir_(std::move(artDir)) {
  IMG_Init(IMG_INIT_PNG);  // once here, so decoding threads find the loader ready
#ifdef __GLIBC__
  // Pictures are large blocks: keep them mapped on their own, so a freed one
  // goes back to the system (glibc would otherwise raise the threshold after
  // the first free and keep later pictures in heaps it does not give back).
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

TextureBank::~TextureBank() {
  pending_.reset();
  for (Slot& s : bySprite_) Free(s);
}

void TextureBank::Free(Slot& slot) {
  if (slot.picture.texture) SDL_DestroyTexture(slot.picture.texture);
  slot.picture = {};
  slot.step = -1;
  if (slot.state == State::Loaded) slot.state = State::Unknown;
}

TextureBank::Slot& TextureBank::SlotOf(int spriteId) {
  if (static_cast<size_t>(spriteId) >= bySprite_.size())
    bySprite_.resize(std::max(static_cast<size_t>(spriteId) + 1, static_cast<size_t>(eng::Sprite::Count()) + 16));
  return bySprite_[static_cast<size_t>(spriteId)];
}

std::string TextureBank::PathOf(int spriteId, int step) const {
  return artDir_ + "/" + eng::Sprite::NameOf(spriteId) + kStepSuffix[step] + ".png";
}

void TextureBank::Measure(int spriteId, Slot& slot) {
  if (slot.measured) return;
  slot.measured = true;
  for (int s = 0; s < kSteps; ++s) slot.stepSize[static_cast<size_t>(s)] = PngSize(PathOf(spriteId, s));
}

int TextureBank::StepFor(const Slot& slot, const PictureNeed& need, float canvasScale) const {
  // The canvas size comes from the full step, else from the largest there is at its zoom
  // (the browser packs only the smaller steps).
  std::array<int, 2> full{0, 0};
  for (int s = kSteps - 1; s >= 0 && full[0] == 0; --s)
    for (size_t i = 0; i < 2; ++i)
      full[i] = static_cast<int>(std::lround(static_cast<float>(slot.stepSize[static_cast<size_t>(s)][i]) / kStepZoom[s]));
  if (full[0] == 0) return -1;
  const bool scaled = need.canvasScaled || (need.w == 0 && need.h == 0);
  const int sw = static_cast<int>(std::ceil(static_cast<float>(full[0]) * canvasScale));
  const int sh = static_cast<int>(std::ceil(static_cast<float>(full[1]) * canvasScale));
  int largest = -1;
  for (int s = 0; s < kSteps; ++s) {
    const auto [w, h] = slot.stepSize[static_cast<size_t>(s)];
    if (w == 0) continue;
    largest = s;
    // A pixel short is rounding, not blur.
    const bool wideEnough = w + 1 >= need.w, tallEnough = h + 1 >= need.h;
    const bool forObjects = need.fit ? (wideEnough || tallEnough) : (wideEnough && tallEnough);
    const bool forCanvas = !scaled || (w + 1 >= sw && h + 1 >= sh);
    if (forObjects && forCanvas) return s;
  }
  return largest;
}

// A plan on its way: the pictures being decoded on worker threads, uploaded in order as they come in.
struct TextureBank::PendingPlan {
  struct Job {
    int id, step;
    std::string path;
    Decoded decoded;
    std::atomic<bool> done{false};
  };
  std::deque<Job> jobs;  // a deque: jobs never move while the workers fill them in
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  size_t uploaded = 0;

  ~PendingPlan() {
    for (std::thread& t : workers) t.join();
    for (size_t i = uploaded; i < jobs.size(); ++i)
      if (jobs[i].decoded.surface) SDL_FreeSurface(jobs[i].decoded.surface);
  }
};

int TextureBank::Plan(const std::vector<PictureNeed>& needs, float canvasScale) {
  const int decoding = BeginPlan(needs, canvasScale);
  FinishPlan(-1);
  return decoding;
}

int TextureBank::BeginPlan(const std::vector<PictureNeed>& needs, float canvasScale) {
  FinishPlan(-1);
  canvasScale_ = canvasScale;
  std::vector<char> wanted(bySprite_.size() + needs.size() + 1, 0);
  auto plan = std::make_unique<PendingPlan>();
  for (const PictureNeed& need : needs) {
    if (need.spriteId <= 0) continue;
    Slot& slot = SlotOf(need.spriteId);
    if (wanted.size() < bySprite_.size()) wanted.resize(bySprite_.size(), 0);
    wanted[static_cast<size_t>(need.spriteId)] = 1;
    if (slot.state == State::Missing) continue;
    Measure(need.spriteId, slot);
    const int step = StepFor(slot, need, canvasScale);
    if (step < 0) {
      std::fprintf(stderr, "little-surgeon: missing picture %s\n", PathOf(need.spriteId, kSteps - 1).c_str());
      slot.state = State::Missing;
      continue;
    }
    if (slot.state == State::Loaded && slot.step == step) continue;
    Free(slot);
    PendingPlan::Job& job = plan->jobs.emplace_back();
    job.id = need.spriteId;
    job.step = step;
    job.path = PathOf(need.spriteId, step);
  }
  // What the new scene cannot show goes before its pictures come in, so the two never add up.
  for (size_t id = 0; id < bySprite_.size(); ++id)
    if (id >= wanted.size() || !wanted[id]) Free(bySprite_[id]);
  const int decoding = static_cast<int>(plan->jobs.size());
  if (decoding == 0) return 0;
  // Decoding needs no renderer: spread it over a few cores; uploading is the renderer's, in FinishPlan.
  // Without worker threads FinishPlan decodes each picture just before uploading it.
  const size_t workers =
      kWorkerThreads ? std::min<size_t>(std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8), plan->jobs.size()) : 0;
  PendingPlan* p = plan.get();
  for (size_t w = 0; w < workers; ++w)
    p->workers.emplace_back([p] {
      for (size_t i = p->next++; i < p->jobs.size(); i = p->next++) {
        p->jobs[i].decoded = Decode(p->jobs[i].path);
        p->jobs[i].done = true;
      }
    });
  pending_ = std::move(plan);
  return decoding;
}

bool TextureBank::FinishPlan(double budgetSeconds) {
  if (!pending_) return true;
  PendingPlan& p = *pending_;
  const Uint64 start = SDL_GetPerformanceCounter();
  const double perSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  while (p.uploaded < p.jobs.size()) {
    PendingPlan::Job& job = p.jobs[p.uploaded];
    const bool overBudget =
        budgetSeconds >= 0 && static_cast<double>(SDL_GetPerformanceCounter() - start) / perSecond >= budgetSeconds;
    if (overBudget) return false;
    if (p.workers.empty() && !job.done) {
      job.decoded = Decode(job.path);
      job.done = true;
    }
    if (budgetSeconds >= 0 && !job.done) return false;
    while (!job.done) std::this_thread::yield();  // no budget: wait for the workers
    Slot& slot = bySprite_[static_cast<size_t>(job.id)];
    slot.picture = Upload(renderer_, job.path, std::move(job.decoded));
    job.decoded.surface = nullptr;
    slot.step = job.step;
    slot.state = slot.picture.texture ? State::Loaded : State::Missing;
    ++p.uploaded;
  }
  pending_.reset();
#ifdef __GLIBC__
  malloc_trim(0);  // what the decoding threads' heaps freed goes back too
#endif
  return true;
}

const Picture* TextureBank::Find(int spriteId) {
  if (spriteId <= 0) return nullptr;
  Slot& slot = SlotOf(spriteId);
  if (slot.state == State::Unknown) {
    ++lateLoads_;
    std::fprintf(stderr, "little-surgeon: late picture %s: drawn before its scene loaded it\n",
                 eng::Sprite::NameOf(spriteId).c_str());
    Measure(spriteId, slot);
    const int step = StepFor(slot, PictureNeed{spriteId, 0, 0, true, true}, canvasScale_);
    if (step < 0) {
      std::fprintf(stderr, "little-surgeon: missing picture %s\n", PathOf(spriteId, kSteps - 1).c_str());
      slot.state = State::Missing;
    } else {
      const std::string path = PathOf(spriteId, step);
      slot.picture = Upload(renderer_, path, Decode(path));
      slot.step = step;
      slot.state = slot.picture.texture ? State::Loaded : State::Missing;
    }
  }
  return slot.state == State::Loaded ? &slot.picture : nullptr;
}

size_t TextureBank::loadedCount() const {
  return static_cast<size_t>(std::count_if(bySprite_.begin(), bySprite_.end(),
                                           [](const Slot& s) { return s.state == State::Loaded; }));
}

size_t TextureBank::loadedBytes() const {
  size_t bytes = 0;
  for (const Slot& s : bySprite_)
    if (s.state == State::Loaded) bytes += static_cast<size_t>(s.picture.w) * static_cast<size_t>(s.picture.h) * 4;
  return bytes;
}

}  // namespace fe
