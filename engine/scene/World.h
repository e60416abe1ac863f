#pragma once
// The world: every live scene object and component, the frame loop, scene
// loading and the systems a frame drives (input, physics, behaviours, delayed
// steps, tweens, animators, particles, audio).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tween.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Screen.h"

namespace eng {

class World : public ObjectTable {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();

  // --- objects and components ---
  SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  template <class T, class... Args>
  T& Add(SceneObject& obj, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(obj, std::move(owned));
    return ref;
  }
  // Destroy takes effect at once for lookups and events; memory goes at the end of the frame.
  void Destroy(SceneObject& obj);
  void Destroy(Component& c);
  void DontDestroyOnLoad(SceneObject& obj);

  SceneObject* Resolve(Handle h) const override;
  Component* ResolveComp(Handle h) const;

  // Lookups over live, active objects of every loaded scene (persistent ones included).
  SceneObject* FindWithTag(std::string_view tag) const;
  SceneObject* FindByName(std::string_view name) const;
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& slot : comps_)
      if (slot.ptr && !slot.ptr->destroyed() && slot.ptr->ownerPtr()->activeInHierarchy())
        if (auto* t = dynamic_cast<T*>(slot.ptr.get())) return t;
    return nullptr;
  }
  // Root objects in creation order (persistent first are kept where they were).
  std::vector<SceneObject*> Roots() const;
  void ForEachObject(const std::function<void(SceneObject&)>& fn) const;
  size_t ObjectCount() const;

  // --- scenes ---
  SceneRegistry& scenes() { return registry_; }
  // Requests a load at the end of the frame; an unknown name logs one error and loads nothing.
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  // Builds a scene now (start-up and tests).
  void LoadSceneNow(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  int sceneId() const { return sceneId_; }
  bool loadPending() const { return !pendingScene_.empty(); }
  // True while a scene is being torn down: no contact events are delivered then.
  bool unloading() const { return unloading_; }

  // --- the frame ---
  void Tick(double dt);
  void QueuePointer(PointerInput in) { router_.Queue(in); }

  // --- systems ---
  Clock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  AudioSystem& audio() { return audio_; }
  PhysicsWorld& physics() { return *physics_; }
  PointerRouter& pointer() { return router_; }
  Random& random() { return random_; }
  SettingsStore& store() { return store_; }
  Screen& screen() { return screen_; }
  const std::vector<Handle>& triggers() const { return triggers_; }

  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // Starts a delayed step owned by `owner`.
  void StartStep(Behaviour& owner, Step step);

  // Lifecycle plumbing used by SceneObject and Component.
  void ActiveChanged(SceneObject& obj, bool nowActive) override;
  void EnabledChanged(Behaviour& b, bool now) override;
  void AddRoot(Handle h) override { roots_.push_back(h); }
  void RemoveRoot(Handle h) override { std::erase(roots_, h); }

 private:
  friend class SceneObject;
  template <class T>
  struct Slot {
    std::unique_ptr<T> ptr;
    uint32_t serial = 0;
  };
  void Attach(SceneObject& obj, std::unique_ptr<Component> c);
  void Awaken(Behaviour& b);
  void RunStarts();
  void RunUpdates();
  void CollectGarbage();
  void PerformSceneLoad();
  void DestroyNow(SceneObject& obj, bool fromParent);
  void EndComponent(Component& c);
  void Walk(SceneObject& obj, const std::function<void(SceneObject&)>& fn) const;

  std::vector<Slot<SceneObject>> objects_;
  std::vector<uint32_t> freeObjects_;
  std::vector<Slot<Component>> comps_;
  std::vector<uint32_t> freeComps_;
  std::vector<Handle> roots_;
  std::vector<Handle> pendingStart_;
  std::vector<Handle> deadObjects_;
  std::vector<Handle> deadComps_;
  // Per-kind lists so the frame loop never scans every component.
  std::vector<Handle> behaviours_;
  std::vector<Handle> animators_;
  std::vector<Handle> particles_;
  std::vector<Handle> triggers_;

  Clock clock_;
  Scheduler scheduler_{clock_};
  Tweens tweens_{clock_};
  AudioSystem audio_{clock_};
  std::unique_ptr<PhysicsWorld> physics_;
  PointerRouter router_{*this};
  Random random_;
  SettingsStore store_;
  Screen screen_;
  SceneRegistry registry_;

  std::string sceneName_;
  std::string pendingScene_;
  int sceneId_ = 0;
  bool building_ = false;
  bool unloading_ = false;
  bool quit_ = false;
};

// Short forms for game code.
inline World& W() { return World::Current(); }
template <class T, class... Args>
T& AddComponent(SceneObject& obj, Args&&... args) {
  return World::Current().Add<T>(obj, std::forward<Args>(args)...);
}
inline void Destroy(SceneObject& obj) { World::Current().Destroy(obj); }
inline void Destroy(Component& c) { World::Current().Destroy(c); }

}  // namespace eng
