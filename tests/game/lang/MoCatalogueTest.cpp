// The catalogue reader takes what msgfmt writes (either byte order, contexts,
// plural entries) and refuses damaged files whole, with a reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/lang/MoCatalogue.h"
#include "support/EveryText.h"

namespace {

// Lays entries out as the documented .mo format does: header, id table,
// text table, then the strings (each NUL-terminated).
std::string MoBytes(std::vector<std::pair<std::string, std::string>> entries, bool bigEndian = false) {
  // The format wants the ids in ascending byte order so that readers can search by halving. The
  // empty id of the header therefore comes first.
  std::sort(entries.begin(), entries.end());
  const uint32_t n = static_cast<uint32_t>(entries.size());
  std::string out, strings;
  // Appends a 32-bit value byte by byte, whatever the host's own order: 0x950412de becomes de 12
  // 04 95, or 95 04 12 de when bigEndian is set.
  auto word = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      const int shift = bigEndian ? (3 - i) * 8 : i * 8;
      out.push_back(static_cast<char>((v >> shift) & 0xff));
    }
  };
  // The header is seven words, 28 bytes, and each table row is two words, 8 bytes. With the five
  // entries of kEntries the text table starts at 28 + 40 = 68 and the strings at 108.
  const uint32_t ids = 28, texts = ids + 8 * n, data = texts + 8 * n;
  // Magic number, revision, entry count, offsets of the two tables, then size and offset of the
  // hash table. Size 0 means there is none.
  for (uint32_t v : {0x950412deu, 0u, n, ids, texts, 0u, data}) word(v);
  std::vector<std::pair<uint32_t, uint32_t>> idAt, textAt;
  for (const auto& [id, text] : entries) {
    // The length leaves out the closing NUL, and the offset counts from the start of the file, not
    // of the string area.
    idAt.emplace_back(static_cast<uint32_t>(id.size()), data + static_cast<uint32_t>(strings.size()));
    strings += id + '\0';
  }
  for (const auto& [id, text] : entries) {
    textAt.emplace_back(static_cast<uint32_t>(text.size()), data + static_cast<uint32_t>(strings.size()));
    strings += text + '\0';
  }
  for (const auto& [len, off] : idAt) word(len), word(off);
  for (const auto& [len, off] : textAt) word(len), word(off);
  return out + strings;
}

// The byte 4 joins a context to its id; it ends its own literal because the D of "Demo" would be
// read as another hex digit. The plural entry needs explicit lengths, 3 + 1 + 4 = 8 and 2 + 1 + 4
// = 7, or the string would end at the inner NUL.
const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Music", "Musik"},
    {std::string("banner label\x04") + "Demo ad", "Werbung"},
    {std::string("ad title\x04") + "Demo ad", "Beispiel-Werbung"},
    {std::string("egg\0eggs", 8), std::string("Ei\0Eier", 7)},
};

TEST(MoCatalogueTest, ReadsEntriesContextsAndPluralsInEitherByteOrder) {
  for (bool big : {false, true}) {
    SCOPED_TRACE(big ? "big-endian" : "little-endian");
    std::string error;
    auto cat = game::MoCatalogue::Parse(MoBytes(kEntries, big), error);
    ASSERT_TRUE(cat) << error;
    EXPECT_EQ(*cat->Find(nullptr, "Music"), "Musik");
    EXPECT_EQ(*cat->Find("banner label", "Demo ad"), "Werbung");
    EXPECT_EQ(*cat->Find("ad title", "Demo ad"), "Beispiel-Werbung");
    EXPECT_EQ(cat->Find(nullptr, "Demo ad"), nullptr);  // a context is part of the key
    // A plural entry is found by its singular alone and gives the first form.
    EXPECT_EQ(*cat->Find(nullptr, "egg"), "Ei");
    EXPECT_EQ(cat->Find(nullptr, ""), nullptr);  // the header is not a text
    EXPECT_EQ(cat->size(), 4u);
  }
}

TEST(MoCatalogueTest, ReadsTheBuildsCatalogues) {
  std::string error;
  auto de = game::MoCatalogue::Load(testing_support::LocaleDir() + "/de.mo", error);
  ASSERT_TRUE(de) << error;
  EXPECT_EQ(*de->Find(nullptr, "Leave the game?"), "Spiel verlassen?");
  EXPECT_EQ(*de->Find("ad title", "Demo ad"), "Beispiel-Werbung");
  EXPECT_FALSE(game::MoCatalogue::Load(testing_support::LocaleDir() + "/xx.mo", error));
  EXPECT_EQ(error, "cannot be read");
}

TEST(MoCatalogueTest, RefusesDamagedFilesWithAReason) {
  const std::string good = MoBytes(kEntries);
  // Copies the good file and overwrites one little-endian word. Offset 4 is the revision, whose
  // upper half is the major number, 8 the count, 12 the offset of the id table, and 28 + 8 + 4 =
  // 40 the string offset in the second id row.
  auto with = [&](size_t at, uint32_t v) {
    std::string b = good;
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
    return b;
  };
  std::string badUtf8 = good;
  badUtf8[badUtf8.find("Musik")] = '\xC3';  // a lead byte followed by plain ASCII
  std::string noNul = good;
  // Five bytes past the start of "Musik" is its closing NUL.
  noNul[noNul.find("Musik") + 5] = 'X';
  const struct {
    const char* what;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"empty", "", "not a compiled catalogue"},
      {"text", "msgid \"Music\"\nmsgstr \"Musik\"\n", "not a compiled catalogue"},
      {"cut short", good.substr(0, good.size() - 10), "points outside the file"},
      {"table beyond the end", with(12, 1u << 30), "points outside the file"},
      {"string beyond the end", with(28 + 8 + 4, 1u << 30), "points outside the file"},
      {"more entries than the file holds", with(8, 1000), "points outside the file"},
      {"unknown revision", with(4, 2u << 16), "revision 2 is not known"},
      {"not UTF-8", badUtf8, "is not UTF-8"},
      {"string without its NUL", noNul, "points outside the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(game::MoCatalogue::Parse(c.bytes, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
