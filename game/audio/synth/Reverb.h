#pragma once
// A small room (four damped combs into two all-passes) to give the music air.
#include <array>
#include <span>
#include <vector>

namespace game::synth {

class Reverb {
 public:
  Reverb(float feedback, float damping);
  // Adds `wet` of the room's answer to every sample of `buffer`.
  void Apply(std::span<float> buffer, float wet);

 private:
  struct Comb {
    std::vector<float> line;
    int pos = 0;
    float store = 0.0f;
  };
  struct AllPass {
    std::vector<float> line;
    int pos = 0;
  };
  std::array<Comb, 4> combs_;
  std::array<AllPass, 2> allPasses_;
  float feedback_;
  float damping_;
};

}  // namespace game::synth
