/*
 * Assembles the two sound objects of a scene and fills their clips by name from the shared clip
 * library. The library should be set through SetClips beforehand, since clips are looked up once,
 * while the objects are built.
 */
#include "game/audio/SoundScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "game/audio/BGsoundController.h"
#include "game/audio/ClipLibrary.h"
#include "game/audio/SoundManager.h"

namespace game {

namespace {

// Gives null both when no library is set and when the name is unknown, so callers get an empty
// clip and not an error.
Clip Find(const char* name) {
  const ClipLibrary* lib = Clips();
  return lib ? lib->Find(name) : nullptr;
}

// Pairs a member pointer with a clip name, so one loop can fill every field listed in the table.
struct ClipField {
  Clip SoundManager::*field;
  const char* name;
};

// The clip fields in their declared order, each with the clip made for it.
constexpr ClipField kClipFields[] = {
    {&SoundManager::buttonClick, "buttonClick"},
    {&SoundManager::PlayBtnSound, "PlayBtnSound"},
    {&SoundManager::BtnSound, "BtnSound"},
    {&SoundManager::Victory, "Victory"},
    {&SoundManager::InstrumentDownSound, "InstrumentDownSound"},
    {&SoundManager::InstrumentUpSound, "InstrumentUpSound"},
    {&SoundManager::StitchingSound, "StitchingSound"},
    {&SoundManager::SapraySound, "SapraySound"},
    {&SoundManager::TubeApplySound, "TubeApplySound"},
    {&SoundManager::injectionSound, "injectionSound"},
    {&SoundManager::SkinCutSound, "SkinCutSound"},
    {&SoundManager::ToolSelectionSound, "ToolSelectionSound"},
    {&SoundManager::TaskCompleteSound, "TaskCompleteSound"},
    {&SoundManager::ColdSound, "ColdSound"},
    {&SoundManager::DoingSound, "DoingSound"},
    {&SoundManager::CottonRubingSound, "CottonRubingSound"},
    {&SoundManager::ThingComeSound, "ThingComeSound"},
    {&SoundManager::ThingOutSound, "ThingOutSound"},
    {&SoundManager::CreamTapSound, "CreamTapSound"},
    {&SoundManager::DoctorSound1, "DoctorSound1"},
    {&SoundManager::DoctorSound2, "DoctorSound2"},
};

constexpr const char* kVoices[] = {"CharacterSound0", "CharacterSound1", "CharacterSound2", "CharacterSound3"};

}  // namespace

SoundManager& AddSoundManager(eng::World& world, eng::SceneObject* parent) {
  eng::SceneObject& obj = world.Create("SoundManager", parent);
  auto& effects = world.Add<eng::AudioSource>(obj);
  effects.label = "AuioSource";
  auto& loop = world.Add<eng::AudioSource>(obj);
  loop.label = "AuioSource2";
  loop.loop = true;
  auto& sm = world.Add<SoundManager>(obj);
  sm.AuioSource = &effects;
  sm.AuioSource2 = &loop;
  // The first row, for example, sets sm.buttonClick to the clip named "buttonClick"; a clip that
  // is not found leaves null in its field.
  for (const ClipField& f : kClipFields) sm.*(f.field) = Find(f.name);
  // Voices that are not found are skipped, so the list holds no nulls but its positions can shift:
  // without CharacterSound1, CharacterSound2 lands at index 1.
  for (const char* v : kVoices)
    if (Clip c = Find(v)) sm.CharacterSound.push_back(c);
  return sm;
}

eng::SceneObject& AddMusicObject(eng::World& world) {
  eng::SceneObject& obj = world.Create("BGMusic");
  // SoundSetting finds the music by this tag when it wakes, so the two spellings must stay equal.
  obj.tag = "BGAudioSource";
  auto& music = world.Add<eng::AudioSource>(obj);
  music.label = "Music";
  music.clip = Find("Music");
  music.loop = true;
  // The controller looks for an AudioSource on its own object when it wakes and starts it, so
  // music.Play is not called here.
  world.Add<BGsoundController>(obj);
  return obj;
}

}  // namespace game
