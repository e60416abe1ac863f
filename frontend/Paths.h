#pragma once
// Where the front end finds its files: the art folder next to the binary (or
// the installed share folder), and the Comic Neue Bold font.
#include <string>
#include <vector>

namespace fe {

// Candidate art folders in the order they are tried: $LITTLE_SURGEON_ART,
// <exe dir>/assets/art, <exe dir>/../assets/art (the build tree),
// <exe dir>/../share/little-surgeon/art and the configured install prefix.
std::vector<std::string> ArtDirCandidates(const std::string& exeDir);
// The first candidate holding pictures; empty (and one error line naming the
// folders tried) when none does.
std::string FindArtDir();

// Where the compiled catalogues (<code>.mo) are: $LITTLE_SURGEON_LOCALE, else
// "locale" beside the art folder candidates. "" when none holds one (English
// needs none; another language then says so in one error line).
std::string FindLocaleDir();

// $LITTLE_SURGEON_FONT when set (then only that), else the standard places.
std::vector<std::string> FontCandidates();
// The first font file that exists; empty (and one error line naming the paths
// tried) when none does.
std::string FindFont();

// The folder of the running program, with a trailing slash ("" if unknown).
std::string ExeDir();

}  // namespace fe
