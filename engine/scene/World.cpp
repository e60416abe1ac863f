/*
 * Owns scene objects and components in slot tables addressed by index-and-serial handles, and
 * drives their lifecycle. Waking a behaviour queues its Start, and destroying one ends its
 * callbacks and lookups but leaves the memory until CollectGarbage. Tick runs the systems in a
 * fixed order and performs a requested scene load last. While building_ is set, lifecycle
 * callbacks are held back; the load then wakes the finished scene. Free functions resolve handles
 * through g_world, which the constructor, Tick and the destructor each point at their own world.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxTrigger.h"

namespace eng {

namespace {
World* g_world = nullptr;
uint32_t g_serial = 0;  // never reused within the process, across worlds too
// Skips 0 on wrap-around, because CollectGarbage marks a freed slot with serial 0.
uint32_t NextSerial() { return ++g_serial == 0 ? ++g_serial : g_serial; }
}  // namespace

SceneObject* ResolveObject(Handle h) { return g_world ? g_world->Resolve(h) : nullptr; }
Component* ResolveComponent(Handle h) { return g_world ? g_world->ResolveComp(h) : nullptr; }

// Needs a current world; CurrentOrNull is the form for code that may run without one.
World& World::Current() { return *g_world; }
World* World::CurrentOrNull() { return g_world; }
ObjectTable* CurrentObjectTable() { return g_world; }
Tweens* CurrentTweens() { return g_world ? &g_world->tweens() : nullptr; }

World::World() {
  g_world = this;
  physics_ = std::make_unique<PhysicsWorld>(*this);
  store_.OpenInMemory();
}

// Components are dropped without EndComponent, so behaviours get no OnDisable or OnDestroy from
// here. g_world is set first so that handles resolved during teardown reach this world.
World::~World() {
  g_world = this;
  scheduler_.Clear();
  tweens_.Clear();
  physics_.reset();  // bodies go with the physics world; no contact events at shutdown
  comps_.clear();
  objects_.clear();
  if (g_world == this) g_world = nullptr;
}

// ---------------------------------------------------------------- objects

SceneObject* World::Resolve(Handle h) const {
  // The serial tells a reused slot from its former tenant: a handle {3, 7} gives null once slot 3
  // holds an object with serial 12.
  if (!h.IsSet() || h.index >= objects_.size()) return nullptr;
  const auto& slot = objects_[h.index];
  if (slot.serial != h.serial || !slot.ptr || slot.ptr->destroyed_) return nullptr;
  return slot.ptr.get();
}

Component* World::ResolveComp(Handle h) const {
  if (!h.IsSet() || h.index >= comps_.size()) return nullptr;
  const auto& slot = comps_[h.index];
  if (slot.serial != h.serial || !slot.ptr || slot.ptr->destroyed_) return nullptr;
  return slot.ptr.get();
}

SceneObject& World::Create(std::string name, SceneObject* parent) {
  uint32_t index;
  if (!freeObjects_.empty()) {
    index = freeObjects_.back();
    freeObjects_.pop_back();
  } else {
    index = static_cast<uint32_t>(objects_.size());
    objects_.emplace_back();
  }
  auto& slot = objects_[index];
  // The slot owns the object through a pointer, so its address stays the same when objects_ grows.
  slot.ptr = std::make_unique<SceneObject>();
  slot.serial = NextSerial();
  SceneObject& obj = *slot.ptr;
  obj.handle_ = {index, slot.serial};
  obj.name = std::move(name);
  obj.world_ = this;
  // PerformSceneLoad compares this id to tell the new scene's roots from persistent ones.
  obj.sceneId_ = sceneId_;
  if (parent) {
    obj.parent_ = parent->handle_;
    parent->children_.push_back(obj.handle_);
  } else {
    roots_.push_back(obj.handle_);
  }
  return obj;
}

void World::Attach(SceneObject& obj, std::unique_ptr<Component> c) {
  uint32_t index;
  if (!freeComps_.empty()) {
    index = freeComps_.back();
    freeComps_.pop_back();
  } else {
    index = static_cast<uint32_t>(comps_.size());
    comps_.emplace_back();
  }
  auto& slot = comps_[index];
  slot.serial = NextSerial();
  c->handle_ = {index, slot.serial};
  c->owner_ = &obj;
  Component* raw = c.get();
  slot.ptr = std::move(c);
  obj.components_.push_back(raw);
  if (dynamic_cast<Animator*>(raw)) animators_.push_back(raw->handle_);
  if (dynamic_cast<ParticleEffect*>(raw)) particles_.push_back(raw->handle_);
  if (raw->IsBehaviour()) behaviours_.push_back(raw->handle_);
  if (dynamic_cast<BoxTrigger*>(raw)) triggers_.push_back(raw->handle_);
  // During a build, waking is left to PerformSceneLoad, when all the objects exist.
  if (building_ || !raw->IsBehaviour()) return;
  // Added during play: wakes at once when its object is active, starts next frame.
  auto& b = *static_cast<Behaviour*>(raw);
  if (obj.activeInHierarchy()) Awaken(b);
}

// Awake runs once, even for a disabled behaviour; OnEnable follows on each call while it is
// enabled and active.
void World::Awaken(Behaviour& b) {
  if (!b.awoken_) {
    b.awoken_ = true;
    // Queued before Awake runs, so behaviours that Awake itself adds start after this one.
    pendingStart_.push_back(b.handle_);
    Guarded(b.KindName(), [&] { b.Awake(); });
  }
  // Awake may have destroyed, disabled or deactivated the behaviour, so its state is read again.
  if (b.destroyed_ || !b.enabled_ || !b.owner_->activeInHierarchy()) return;
  Guarded(b.KindName(), [&] { b.OnEnable(); });
}

void World::ActiveChanged(SceneObject& obj, bool nowActive) {
  if (building_) return;
  // Children first get their turn in hierarchy order, as the subtree changes together.
  std::vector<Behaviour*> affected;
  // The behaviours are gathered before any callback runs, so callbacks can add components or
  // children without disturbing the walk.
  Walk(obj, [&](SceneObject& o) {
    if (&o != &obj && !o.activeSelf_) return;
    for (Component* c : o.components_)
      if (c->IsBehaviour() && !c->destroyed_) affected.push_back(static_cast<Behaviour*>(c));
  });
  for (Behaviour* b : affected) {
    // An earlier callback may have destroyed this one; its memory remains until CollectGarbage, so
    // the flag can still be read.
    if (b->destroyed_) continue;
    if (nowActive) {
      Awaken(*b);
    } else if (b->enabled_ && b->awoken_) {
      Guarded(b->KindName(), [&] { b->OnDisable(); });
    }
  }
  if (!nowActive) {
    Walk(obj, [&](SceneObject& o) {
      for (Component* c : o.components_)
        if (auto* t = dynamic_cast<BoxTrigger*>(c)) physics_->Forget(*t);
    });
  }
}

void World::EnabledChanged(Behaviour& b, bool now) {
  if (building_ || b.destroyed_ || !b.owner_->activeInHierarchy()) return;
  if (now) {
    // For a behaviour that is already awake this only calls OnEnable; otherwise Awake comes first.
    Awaken(b);
  } else if (b.awoken_) {
    Guarded(b.KindName(), [&] { b.OnDisable(); });
  }
}

// Visits the object before its children. The index loop rereads the size, so a child that fn
// appends is visited too.
void World::Walk(SceneObject& obj, const std::function<void(SceneObject&)>& fn) const {
  fn(obj);
  for (size_t i = 0; i < obj.children_.size(); ++i)
    if (SceneObject* child = Resolve(obj.children_[i])) Walk(*child, fn);
}

void World::EndComponent(Component& c) {
  if (c.destroyed_) return;
  if (c.IsBehaviour()) {
    auto& b = static_cast<Behaviour&>(c);
    // OnDisable is owed only to a behaviour that was awake, enabled and active; OnDestroy below
    // goes to one that ever woke, even if it is disabled now.
    bool wasLive = b.enabled_ && b.owner_->activeInHierarchy() && b.awoken_;
    if (wasLive) Guarded(b.KindName(), [&] { b.OnDisable(); });
    if (b.awoken_) Guarded(b.KindName(), [&] { b.OnDestroy(); });
  }
  if (auto* t = dynamic_cast<BoxTrigger*>(&c)) physics_->Forget(*t);
  if (auto* a = dynamic_cast<AudioSource*>(&c)) audio_.SourceGone(*a);
  c.destroyed_ = true;
  deadComps_.push_back(c.handle_);
}

void World::Destroy(Component& c) { EndComponent(c); }

void World::Destroy(SceneObject& obj) {
  if (obj.destroyed_) return;
  DestroyNow(obj, false);
}

// Works from the leaves up, so a child's components end before its parent's. Only the top object
// is unlinked from its parent or from roots_; the lists below it die with their owners.
void World::DestroyNow(SceneObject& obj, bool fromParent) {
  for (size_t i = 0; i < obj.children_.size(); ++i)
    if (SceneObject* child = Resolve(obj.children_[i])) DestroyNow(*child, true);
  for (Component* c : obj.components_) EndComponent(*c);
  obj.destroyed_ = true;
  deadObjects_.push_back(obj.handle_);
  if (fromParent) return;
  if (SceneObject* p = Resolve(obj.parent_)) std::erase(p->children_, obj.handle_);
  else std::erase(roots_, obj.handle_);
}

void World::DontDestroyOnLoad(SceneObject& obj) {
  SceneObject* root = &obj;
  while (SceneObject* p = root->parent()) root = p;
  // Scene loading checks this flag on roots only, so marking the root keeps the whole tree.
  root->persistent_ = true;
}

// Components are freed before objects, because each one's owner_ is read here and must still be
// allocated.
void World::CollectGarbage() {
  for (Handle h : deadComps_) {
    auto& slot = comps_[h.index];
    if (slot.serial != h.serial || !slot.ptr) continue;
    SceneObject* owner = slot.ptr->owner_;
    if (owner && !owner->destroyed_) std::erase(owner->components_, slot.ptr.get());
    slot.ptr.reset();
    // No issued handle has serial 0, so the gone test below recognises every handle to this slot
    // as stale.
    slot.serial = 0;
    freeComps_.push_back(h.index);
  }
  if (!deadComps_.empty()) {
    auto gone = [this](Handle h) { return comps_[h.index].serial != h.serial; };
    std::erase_if(behaviours_, gone);
    std::erase_if(animators_, gone);
    std::erase_if(particles_, gone);
    std::erase_if(triggers_, gone);
  }
  deadComps_.clear();
  for (Handle h : deadObjects_) {
    auto& slot = objects_[h.index];
    if (slot.serial != h.serial || !slot.ptr) continue;
    slot.ptr.reset();
    slot.serial = 0;
    freeObjects_.push_back(h.index);
  }
  deadObjects_.clear();
}

// Searches in slot order; freed slots are reused, so the first match need not be the oldest
// object.
SceneObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& slot : objects_)
    if (slot.ptr && !slot.ptr->destroyed_ && slot.ptr->tag == tag && slot.ptr->activeInHierarchy())
      return slot.ptr.get();
  return nullptr;
}

// Inactive objects match here too, unlike in FindWithTag.
SceneObject* World::FindByName(std::string_view name) const {
  for (const auto& slot : objects_)
    if (slot.ptr && !slot.ptr->destroyed_ && slot.ptr->name == name) return slot.ptr.get();
  return nullptr;
}

// Returns a separate list, so PerformSceneLoad can destroy roots while looping over it.
std::vector<SceneObject*> World::Roots() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size());
  for (Handle h : roots_)
    if (SceneObject* o = Resolve(h)) out.push_back(o);
  return out;
}

// fn must not create objects: growing objects_ would invalidate this loop.
void World::ForEachObject(const std::function<void(SceneObject&)>& fn) const {
  for (const auto& slot : objects_)
    if (slot.ptr && !slot.ptr->destroyed_) fn(*slot.ptr);
}

size_t World::ObjectCount() const {
  size_t n = 0;
  for (const auto& slot : objects_) n += (slot.ptr && !slot.ptr->destroyed_) ? 1 : 0;
  return n;
}

// ---------------------------------------------------------------- scenes

void World::LoadScene(std::string_view name) {
  if (!registry_.Has(name)) {
    Log::Error("no scene named \"" + std::string(name) + "\"");
    return;
  }
  // Tick acts on this at its end, so a later request in the same frame replaces this one.
  pendingScene_ = std::string(name);
}

void World::LoadScene(int buildIndex) {
  const std::string* name = registry_.NameAt(buildIndex);
  if (!name) {
    Log::Error("no scene at build index " + std::to_string(buildIndex));
    return;
  }
  pendingScene_ = *name;
}

// Replaces any pending request and loads inside this call: the old scene's non-persistent objects
// are freed before it returns.
void World::LoadSceneNow(std::string_view name) {
  pendingScene_ = std::string(name);
  PerformSceneLoad();
}

void World::PerformSceneLoad() {
  std::string name = std::move(pendingScene_);
  // Cleared before the build, so a LoadScene made while building or waking stays pending until the
  // end of the next Tick.
  pendingScene_.clear();
  const SceneBuildFn* build = registry_.Find(name);
  // Checked before the teardown, so an unknown name leaves the current scene standing.
  if (!build) {
    Log::Error("no scene named \"" + name + "\"");
    return;
  }
  unloading_ = true;
  for (SceneObject* root : Roots())
    if (!root->persistent_) DestroyNow(*root, false);
  unloading_ = false;
  scheduler_.DropOrphans();
  CollectGarbage();

  // Raised before the build, because Create stamps each object with the current id.
  ++sceneId_;
  sceneName_ = name;
  Log::SetContext(clock_.time(), sceneName_);
  audio_.SetSceneName(sceneName_);
  building_ = true;
  Guarded(("building scene " + name).c_str(), [&] { (*build)(*this); });
  building_ = false;
  // Wake the new scene in hierarchy order: every object exists and is wired by now.
  for (SceneObject* root : Roots()) {
    // Persistent roots carry an older id and are already awake, so they are not woken again.
    if (root->sceneId_ != sceneId_) continue;
    if (!root->activeSelf_) continue;
    std::vector<Behaviour*> all;
    Walk(*root, [&](SceneObject& o) {
      if (!o.activeInHierarchy()) return;
      for (Component* c : o.components_)
        if (c->IsBehaviour()) all.push_back(static_cast<Behaviour*>(c));
    });
    for (Behaviour* b : all)
      if (!b->destroyed_ && b->owner_->activeInHierarchy()) Awaken(*b);
  }
}

// ---------------------------------------------------------------- the frame

void World::StartStep(Behaviour& owner, Step step) { scheduler_.Start(owner.handle(), std::move(step), owner.KindName()); }

// Starts what is live and leaves the rest queued. With A inactive and B and C live, A is passed
// over, B is erased and started, then C moves into B's index; A alone remains.
void World::RunStarts() {
  // Starts run before the first update of a behaviour, in the order they woke.
  for (size_t i = 0; i < pendingStart_.size();) {
    auto* b = static_cast<Behaviour*>(ResolveComp(pendingStart_[i]));
    if (!b) {
      pendingStart_.erase(pendingStart_.begin() + static_cast<long>(i));
      continue;
    }
    if (!b->IsLive()) {
      ++i;
      continue;
    }
    // Erased before Start runs, so that i already points at the next entry. Behaviours woken by
    // Start are appended and reached in this same pass.
    pendingStart_.erase(pendingStart_.begin() + static_cast<long>(i));
    b->started_ = true;
    Guarded(b->KindName(), [&] { b->Start(); });
  }
}

void World::RunUpdates() {
  const size_t n = behaviours_.size();  // behaviours added during the pass update next frame
  for (size_t i = 0; i < n; ++i) {
    auto* b = static_cast<Behaviour*>(ResolveComp(behaviours_[i]));
    // A behaviour woken by another's Update has not started yet, so it waits for RunStarts in the
    // next frame.
    if (!b || !b->started_ || !b->IsLive()) continue;
    Guarded(b->KindName(), [&] { b->Update(); });
  }
}

void World::Tick(double dt) {
  g_world = this;
  clock_.Advance(dt);
  Log::SetContext(clock_.time(), sceneName_);
  // The first pass lets pending behaviours start before they can receive input; the second, after
  // physics, starts those woken by input or contacts so they update in this frame.
  RunStarts();
  router_.Process();                 // 1. input
  physics_->Advance(clock_.deltaTime());  // 2. trigger contacts
  RunStarts();
  RunUpdates();                      // 3. updates
  scheduler_.RunDue();               // 4. delayed steps
  tweens_.Advance();                 // 5. tweens
  const float fdt = static_cast<float>(clock_.deltaTime());
  // The size is reread on each step, so an animator attached during this loop is advanced in the
  // same frame.
  for (size_t i = 0; i < animators_.size(); ++i)  // 6. animators
    if (auto* a = static_cast<Animator*>(ResolveComp(animators_[i]))) Guarded("animator", [&] { a->Advance(fdt); });
  for (size_t i = 0; i < particles_.size(); ++i)  // 7. particles
    if (auto* p = static_cast<ParticleEffect*>(ResolveComp(particles_[i]))) p->Advance(fdt);
  audio_.Advance();
  store_.RetryPending(clock_.realTime());  // changes a busy settings file held back
  scheduler_.DropOrphans();
  CollectGarbage();
  // Comes last, so no system is still working through its list when the old scene's objects are
  // freed.
  if (!pendingScene_.empty()) PerformSceneLoad();
}

}  // namespace eng
