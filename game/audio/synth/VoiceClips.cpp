// The doctor's two lines and the four patients' reactions.
#include "game/audio/synth/Babble.h"
#include "game/audio/synth/ClipRecipe.h"

namespace game::synth {
namespace {

// The doctor: low, slow and calm, with a narrow melody.
constexpr VoiceSpec kDoctorIntro = {118.0f, 1.0f, 0.15f, 4.0f, 0xd0c1u, "Ha-lo! Bo-na mi-ta-ru."};
constexpr VoiceSpec kDoctorDone = {118.0f, 1.0f, 0.15f, 4.0f, 0xd0c2u, "Wa-ni-ma! Yo-ta be-nu-lo."};

// Patients: each higher than the doctor, each with a pitch and pace of its own.
constexpr VoiceSpec kPleased = {255.0f, 1.22f, 0.11f, 6.0f, 0xca70u, "Ya, ta-nU!"};
constexpr VoiceSpec kGiggly = {330.0f, 1.30f, 0.075f, 7.0f, 0xca71u, "hi-hi-hi, ya-yI!"};
constexpr VoiceSpec kRelieved = {210.0f, 1.15f, 0.14f, 5.0f, 0xca72u, "O-ho, ma-bU."};
constexpr VoiceSpec kBouncy = {400.0f, 1.35f, 0.09f, 8.0f, 0xca73u, "Wi-do wi-dI!"};

template <const VoiceSpec& V>
constexpr ClipRecipe Voice(std::string_view name) {
  return {name, false, kEffectPeakDbfs, [] { return BabbleFrames(V); },
          [](std::span<float> out) { RenderBabble(V, out); }};
}

constexpr ClipRecipe kRecipes[] = {
    Voice<kDoctorIntro>("DoctorSound1"), Voice<kDoctorDone>("DoctorSound2"),
    Voice<kPleased>("CharacterSound0"),  Voice<kGiggly>("CharacterSound1"),
    Voice<kRelieved>("CharacterSound2"), Voice<kBouncy>("CharacterSound3"),
};

}  // namespace

std::span<const ClipRecipe> VoiceClips() { return kRecipes; }

}  // namespace game::synth
