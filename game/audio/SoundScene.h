#pragma once
// Scene content shared by every scene that plays sound: the sound manager with
// its two sources and every clip wired, and the music object.
namespace eng {
class World;
class SceneObject;
}  // namespace eng

namespace game {

class SoundManager;

// Object "SoundManager" under `parent` (a root when null; create it before the settings panel so it wakes first), sources "AuioSource" (effects) and
// "AuioSource2" (loop), all clip fields set from the clip library.
SoundManager& AddSoundManager(eng::World& world, eng::SceneObject* parent = nullptr);
// Root object "BGMusic" tagged "BGAudioSource": music source + BGsoundController.
eng::SceneObject& AddMusicObject(eng::World& world);

}  // namespace game
