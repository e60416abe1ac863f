#pragma once
// One texture per picture, made once for a renderer. Pictures come from the
// art folder (<name>.png); a picture that is missing or broken is reported in
// one line naming the file, the first time, and then drawn as nothing.
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace fe {

struct Picture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
};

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
  const std::string& artDir() const { return artDir_; }

 private:
  enum class State : unsigned char { Unknown, Loaded, Missing };
  struct Slot {
    State state = State::Unknown;
    Picture picture;
  };
  // Loads one file; on failure writes the error line and returns an empty picture.
  Picture LoadFile(const std::string& path);

  SDL_Renderer* renderer_;
  std::string artDir_;
  std::unordered_map<std::string, Picture> byName_;  // what LoadAll found (empty texture: broken)
  std::vector<Slot> bySprite_;
};

}  // namespace fe
