/*
 * Reads a compiled gettext catalogue into a map from source text to translation. Load reads the
 * whole file and passes it to Parse, which checks the header, sets the byte order and then walks
 * the two parallel tables of ids and texts. One bad entry rejects the whole catalogue with a
 * reason in the error string, so a caller never gets a partly filled one. Strings are copied into
 * the map, so the input bytes may go away afterwards.
 */
#include "game/lang/MoCatalogue.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace game {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMagicSwapped = 0xde120495;
constexpr size_t kHeaderBytes = 28;

uint32_t Swap(uint32_t v) { return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24); }

// Whole, well-formed UTF-8 (no overlong forms, no surrogates): a catalogue
// that is not would draw garbage, so it counts as damaged.
bool ValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start a
    // character, such as a stray continuation byte.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    // Keeps only the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three
    // and 0x07 for four.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b >> 6) != 0x2) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest code point that needs n bytes, indexed by n. The bytes C0 80 decode to 0, below
    // 0x80, and are refused as overlong.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return false;
    i += n;
  }
  return true;
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : b_(bytes) {}
  bool Word(size_t at, uint32_t& out) const {
    // Subtracting after the first test avoids the wrap-around that at + 4 could have.
    if (at > b_.size() || b_.size() - at < 4) return false;
    uint32_t v = 0;
    // Assembles the word as little-endian on any host, starting from its highest byte.
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b_[at + static_cast<size_t>(k)]);
    out = swapped_ ? Swap(v) : v;
    return true;
  }
  // The string of table entry i (length, then offset); it must end in a NUL.
  bool String(uint32_t table, uint32_t i, std::string_view& out) const {
    uint32_t len = 0, off = 0;
    const size_t at = static_cast<size_t>(table) + static_cast<size_t>(i) * 8;
    if (!Word(at, len) || !Word(at + 4, off)) return false;
    // The remainder must be larger than len, not equal, to leave room for the NUL: a string of 5
    // bytes needs 6 from its offset.
    if (off > b_.size() || b_.size() - off <= len || b_[static_cast<size_t>(off) + len] != '\0') return false;
    out = b_.substr(off, len);
    return true;
  }
  void SetSwapped(bool s) { swapped_ = s; }

 private:
  std::string_view b_;
  bool swapped_ = false;
};

}  // namespace

std::optional<MoCatalogue> MoCatalogue::Parse(std::string_view bytes, std::string& error) {
  Reader r(bytes);
  uint32_t magic = 0, revision = 0, count = 0, ids = 0, texts = 0;
  if (bytes.size() < kHeaderBytes || !r.Word(0, magic) || (magic != kMagic && magic != kMagicSwapped)) {
    error = "not a compiled catalogue";
    return std::nullopt;
  }
  // The magic itself was read unswapped; finding it reversed means the file is big-endian, so the
  // words after it need swapping.
  r.SetSwapped(magic == kMagicSwapped);
  // These reads cannot fail, as the size check above guarantees 28 bytes and the last word read
  // ends at byte 20.
  r.Word(4, revision);
  r.Word(8, count);
  r.Word(12, ids);
  r.Word(16, texts);
  // The upper half is the major revision, where 0 and 1 are accepted; the minor one in the lower
  // half is ignored.
  if ((revision >> 16) > 1) {
    error = "catalogue format revision " + std::to_string(revision >> 16) + " is not known";
    return std::nullopt;
  }
  MoCatalogue cat;
  for (uint32_t i = 0; i < count; ++i) {
    std::string_view id, text;
    if (!r.String(ids, i, id) || !r.String(texts, i, text)) {
      error = "entry " + std::to_string(i) + " points outside the file";
      return std::nullopt;
    }
    // Plural entries hold "singular\0plural" and their forms NUL-separated:
    // the game has no plurals, so the first of each is all it could use.
    id = id.substr(0, id.find('\0'));
    text = text.substr(0, text.find('\0'));
    if (!ValidUtf8(id) || !ValidUtf8(text)) {
      error = "entry " + std::to_string(i) + " is not UTF-8";
      return std::nullopt;
    }
    if (id.empty()) continue;  // the header entry
    // emplace does not overwrite, so the first of two entries with the same id wins.
    cat.texts_.emplace(std::string(id), std::string(text));
  }
  return cat;
}

std::optional<MoCatalogue> MoCatalogue::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "cannot be read";
    return std::nullopt;
  }
  return Parse(bytes, error);
}

const std::string* MoCatalogue::Find(const char* context, std::string_view id) const {
  std::string key;
  // gettext stores an id with a context as context, byte 4, id, so "menu" and "Play" are looked up
  // as "menu\x04Play". A null context searches for the bare id.
  if (context) key.append(context).push_back('\x04');
  key.append(id);
  auto it = texts_.find(key);
  // The pointer refers to the string inside the map, so it is good only while this catalogue
  // lives.
  return it == texts_.end() ? nullptr : &it->second;
}

}  // namespace game
