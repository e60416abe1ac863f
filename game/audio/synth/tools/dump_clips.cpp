// Writes every synthesized clip as a 16-bit mono .wav into a folder, for
// listening and measuring outside the game. Not part of the game library.
//   dump_clips OUT_DIR
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/audio/synth/ClipSynth.h"

namespace {

// Writes the lowest byte first, as WAV requires, whatever the machine's own byte order: 44100 in
// four bytes becomes 44 AC 00 00 in hex.
void PutLe(std::ofstream& f, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool WriteWav(const std::filesystem::path& path, const game::synth::Pcm& pcm) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
  f.write("RIFF", 4);
  // Counts everything after this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
  // header, then the samples. 1000 samples give 2036.
  PutLe(f, 36 + dataBytes, 4);
  f.write("WAVEfmt ", 8);
  PutLe(f, 16, 4);
  PutLe(f, 1, 2);  // PCM
  PutLe(f, 1, 2);  // mono
  PutLe(f, game::synth::kSampleRate, 4);
  // Bytes per second, then bytes per frame: one channel of two bytes.
  PutLe(f, game::synth::kSampleRate * 2, 4);
  PutLe(f, 2, 2);
  PutLe(f, 16, 2);
  f.write("data", 4);
  PutLe(f, dataBytes, 4);
  for (int16_t s : pcm.samples) PutLe(f, static_cast<uint16_t>(s), 2);
  return static_cast<bool>(f);
}

}  // namespace

// Returns 2 for wrong arguments and 1 at the first folder or file error, leaving clips already
// written in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dump_clips OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  // An existing folder is not an error here, so a rerun writes over the earlier clips.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "dump_clips: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  double totalMs = 0.0;
  for (std::string_view name : game::synth::ClipNames()) {
    const auto begin = std::chrono::steady_clock::now();
    const game::synth::Pcm pcm = game::synth::Render(name);
    // Taken before the file is written, so the times cover rendering and not the disk.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    totalMs += ms;
    const std::filesystem::path path = dir / (std::string(name) + ".wav");
    if (!WriteWav(path, pcm)) {
      std::fprintf(stderr, "dump_clips: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%-20s %7.3f s %s %6.1f ms\n", std::string(name).c_str(),
                static_cast<double>(pcm.samples.size()) / game::synth::kSampleRate,
                game::synth::IsLoop(name) ? "loop" : "    ", ms);
  }
  std::printf("rendered all clips in %.1f ms\n", totalMs);
  return 0;
}
