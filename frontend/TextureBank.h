#pragma once
// One texture per picture, made once for a renderer. Pictures come from the
// art folder (<name>.png); a picture that is missing or broken is reported in
// one line naming the file, the first time, and then drawn as nothing.
//
// On SDL's software renderer a scaled copy costs ten to twenty times a 1:1
// copy, so there the bank also keeps each picture at the sizes it is drawn at
// (made when first drawn at that size, dropped when no longer drawn).
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace fe {

struct Picture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  bool opaque = false;            // no transparent pixel: may be copied without blending
  SDL_Surface* source = nullptr;  // kept for making sized copies (software renderer only)
};

struct Decoded;  // a picture file read into memory, before it becomes a texture

class TextureBank {
 public:
  TextureBank(SDL_Renderer* renderer, std::string artDir);
  ~TextureBank();
  TextureBank(const TextureBank&) = delete;
  TextureBank& operator=(const TextureBank&) = delete;

  // Loads every PNG of the art folder now (the window does this at start-up,
  // so a broken file is named before play begins). Returns how many loaded.
  int LoadAll();
  // The picture of a sprite id (eng::Sprite::id()); null when there is none.
  const Picture* Find(int spriteId);
  // The picture at exactly w x h pixels when sized copies are kept and the
  // frame's budget for new copies allows; else the picture itself.
  const Picture& AtSize(int spriteId, const Picture& pic, int w, int h);
  // Drops sized copies not drawn for a while (called once a frame).
  void EndFrame();

  bool keepsSizedCopies() const { return sized_; }
  size_t sizedCopies() const;
  const std::string& artDir() const { return artDir_; }

 private:
  enum class State : unsigned char { Unknown, Loaded, Missing };
  struct Sized {
    Picture picture;
    long lastUsed;
  };
  struct Slot {
    State state = State::Unknown;
    Picture picture;
    std::vector<Sized> sizes;
  };
  // Loads one file; on failure writes the error line and returns an empty picture.
  Picture LoadFile(const std::string& path);
  Picture Upload(const std::string& path, Decoded&& decoded);
  // Takes the surface; knownOpaque -1 scans it.
  Picture MakeTexture(SDL_Surface* surface, bool keepSource, int knownOpaque = -1);

  SDL_Renderer* renderer_;
  std::string artDir_;
  bool sized_ = false;
  std::unordered_map<std::string, Picture> byName_;  // what was loaded (empty texture: broken)
  std::vector<Slot> bySprite_;
  long frame_ = 0;
  int madeThisFrame_ = 0;
};

}  // namespace fe
