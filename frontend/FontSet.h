#pragma once
// The faces texts are drawn with: Comic Neue Bold first, and a rounded face
// with Cyrillic and the rest of Latin (Comfortaa Bold) for every character
// Comic Neue lacks. Both are held open once and resized per text.
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace fe {

// Where the fallback face is looked for ($LITTLE_SURGEON_FALLBACK_FONT first).
std::vector<std::string> FallbackFontCandidates();
// The first that exists; "" when none does (no error line: the primary may cover every text).
std::string FindFallbackFont();

class FontSet {
 public:
  static constexpr int kNone = -1;

  FontSet(std::string primaryPath, std::string fallbackPath);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  bool HasPrimary() const { return !paths_[0].empty(); }
  // Sets every face to `px` pixels and `outline` pixels of rim; false when the
  // primary face cannot be opened (one error line, once).
  bool Prepare(int px, int outline);
  // The face that draws `cp` (0 primary, 1 fallback), or kNone.
  int FaceOf(char32_t cp);
  bool Provides(int face, char32_t cp) const;
  TTF_Font* face(int i) const { return faces_[static_cast<size_t>(i)]; }

 private:
  bool Open(int i, int px);

  std::string paths_[2];
  TTF_Font* faces_[2] = {nullptr, nullptr};
  bool failed_[2] = {false, false};
  int px_[2] = {0, 0}, outline_[2] = {0, 0};
};

}  // namespace fe
