/*
 * Runs the life of a world: its frame loop, objects and components, scenes and coroutines. `Tick`
 * first performs requested scene changes, then runs input, component updates, waiting routines,
 * tweens, posted work and end-of-frame routines, and finally frees what was marked for
 * destruction. Destroying an object or stopping a routine only sets flags; `ApplyDestroys` and
 * `CollectFinishedRoutines` do the removal later, so callbacks do not pull objects from under the
 * code calling them. New components wait in `joining_` for the next `RunUpdates` for the same
 * reason.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/Debug.h"
#include "platform/engine/Tween.h"

namespace tw {
namespace {
World* g_current = nullptr;
}

// A routine's new wait holds its length only; the clock readings are added here, when the
// routine has suspended.
void World::BeginWait(Routine::promise_type& p) const {
    WaitSpec& w = p.wait;
    // The frame number lets `WaitReady` insist on a later frame, so even a wait of zero seconds
    // does not finish in the frame it began.
    w.frame = frameCount_;
    if (w.kind == WaitKind::GameTime)
        w.until += time_;
    if (w.kind == WaitKind::RealTime)
        w.until += unscaledTime_;
    // A wait for the end of the frame begun during the end of a frame is for the next one.
    if (w.kind == WaitKind::EndOfFrame) {
        if (inEndOfFrame_)
            w.frame += 1;
        // `Tick` skips its end-of-frame pass unless this flag is set.
        endOfFrameWaits_ = true;
    }
    if (w.kind != WaitKind::Until && p.predicate)
        p.predicate = nullptr;
}

// The new world becomes current and remembers the one before it, so nested worlds must be
// destroyed in reverse order of creation for `g_current` to stay valid.
World::World() : previous_(g_current), tweens_(std::make_unique<TweenManager>()) {
    g_current = this;
    Input::Reset();
}

World::~World() {
    mailbox_->Close();
    // Every object is marked directly and then taken down by the normal path, so components still
    // get `OnDisable` and `OnDestroy`. Routines, tweens and `g_current` are released afterwards
    // because those callbacks and `ApplyDestroys` still use them.
    for (auto& o : objects_)
        o->destroyRequested_ = true;
    destroysPending_ = true;
    ApplyDestroys();
    routines_.clear();
    tweens_.reset();
    g_current = previous_;
}

World& World::Current() {
    return *g_current;
}
bool World::HasCurrent() {
    return g_current != nullptr;
}

// --- frame loop -------------------------------------------------------------------------

void World::Tick(double dt) {
    ++frameCount_;
    inFrame_ = true;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale;
    time_ += deltaTime_;
    unscaledTime_ += dt;

    if (pendingScene_ >= 0) {
        int index = pendingScene_;
        // The request is cleared before the switch, so a `LoadScene` made while the new scene is
        // being built survives and takes effect next frame.
        pendingScene_ = -1;
        SwitchScene(index);
    }
    if (asyncLoad_) {
        auto op = asyncLoad_;
        if (op->progress >= 0.9f && op->allowSceneActivation) {
            // The slot is emptied first, so a new asynchronous load requested during the switch is
            // not lost; the local `op` keeps this operation alive until it is marked done.
            asyncLoad_.reset();
            SwitchScene(asyncIndex_);
            op->progress = 1.0f;
            op->isDone = true;
        } else {
            ++asyncFrames_;
            // Progress goes 0.3, 0.6, 0.9 over three frames. The scene is switched on the fourth
            // at the earliest, and progress stays at 0.9 for as long as activation is held back.
            op->progress = 0.9f * std::min(1.0f, asyncFrames_ / 3.0f);
        }
    }

    Input::BeginFrame(onPointer);
    RunUpdates();
    ResumeRoutines(false);
    // Tweens step after updates and routines, so a tween started by either takes its first step in
    // the same frame.
    tweens_->Step(deltaTime_, unscaledDeltaTime_);
    if (beforePosted.Count())
        beforePosted.Invoke();
    RunPosted();
    if (endOfFrameWaits_) {
        // The flag is lowered before the pass, because a routine that waits for the end of a frame
        // again during it raises the flag for the next frame.
        endOfFrameWaits_ = false;
        inEndOfFrame_ = true;
        ResumeRoutines(true);
        inEndOfFrame_ = false;
    }
    // Objects destroyed during the frame stay allocated up to here, which keeps raw pointers held
    // by the callbacks above valid until the frame's work is done.
    ApplyDestroys();
    inFrame_ = false;
    // Work asked for while this runs runs at once.
    auto work = std::move(atEndOfFrame_);
    atEndOfFrame_.clear();
    for (auto& [key, run] : work)
        run();
}

// Work is kept once per key. A second request with the same key replaces the first but keeps its
// place in the order, so asking ten times in a frame runs only the last closure, once. Outside a
// frame the work runs immediately.
void World::AtEndOfFrame(const std::string& key, std::function<void()> work) {
    if (!inFrame_) {
        work();
        return;
    }
    for (auto& entry : atEndOfFrame_)
        if (entry.first == key) {
            entry.second = std::move(work);
            return;
        }
    atEndOfFrame_.emplace_back(key, std::move(work));
}

void World::CancelEndOfFrame(const std::string& key) {
    std::erase_if(atEndOfFrame_, [&](const auto& entry) { return entry.first == key; });
}

bool World::RunEndOfFrameNow(const std::string& key) {
    for (auto it = atEndOfFrame_.begin(); it != atEndOfFrame_.end(); ++it)
        if (it->first == key) {
            // The entry is removed before the work runs, so it does not run again at the end of
            // the frame, and the work may itself change the list.
            auto work = std::move(it->second);
            atEndOfFrame_.erase(it);
            work();
            return true;
        }
    return false;
}

// The condition is tested before the first tick, so a condition that already holds returns true
// without advancing time. `maxSeconds` is measured on game time, which `timeScale` affects.
bool World::RunUntil(const std::function<bool()>& done, double maxSeconds, double dt) {
    double end = time_ + maxSeconds;
    while (!done()) {
        if (time_ >= end || quitRequested)
            return false;
        Tick(dt);
    }
    return true;
}

void World::RunFor(double seconds, double dt) {
    // Rounded to the nearest whole frame: 0.1 seconds at 0.016 is 6.25, giving 6 frames.
    int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames && !quitRequested; ++i)
        Tick(dt);
}

void World::RunUpdates() {
    // Components attached since the last call enter the update list here and nowhere else, so the
    // list does not grow while `Start` and `Update` run. Those destroyed before joining are
    // dropped and never get `Start`.
    if (!joining_.empty()) {
        for (auto* c : joining_)
            if (!c->destroyRequested_) {
                components_.push_back(c);
                starting_.push_back(c);
            }
        joining_.clear();
    }
    const size_t n = components_.size();
    // Start runs once, before the first Update, for every component live this frame.
    if (!starting_.empty()) {
        // Start may add components (they join next frame) but never touches this list.
        size_t kept = 0;
        const size_t waiting = starting_.size();
        for (size_t i = 0; i < waiting; ++i) {
            Component* c = starting_[i];
            if (c->destroyRequested_)
                continue;
            if (!c->live_) {
                // A component that is not live yet stays in the list and gets its `Start` in a
                // later frame, once enabled. The list is compacted in place; `kept` never passes
                // `i`, so no unread entry is overwritten.
                starting_[kept++] = c;
                continue;
            }
            c->started_ = true;
            c->RefreshUpdatable();
            c->Start();
        }
        starting_.resize(kept);
    }
    // The raw pointer stays good through the loop because attaching fills `joining_` and removal
    // waits for `ApplyDestroys`. A component destroyed by an earlier `Update` is skipped through
    // `updatable_`.
    Component* const* list = components_.data();
    for (size_t i = 0; i < n; ++i)
        if (list[i]->updatable_)
            list[i]->Update();
}

void World::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused_)
        return;
    applicationPaused_ = paused;
    // Handlers may create or destroy objects: they hear of the change next time, or not at all.
    std::vector<Ref<Component>> live;
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (c->live_ && !c->destroyRequested_)
                live.emplace_back(c.get());
    // An earlier handler may have disabled or destroyed a component further down the list, so each
    // one is checked again just before its call.
    for (auto& c : live)
        if (auto* comp = c.get(); comp && comp->live_ && !comp->destroyRequested_)
            comp->OnApplicationPause(paused);
}

void World::RunPosted() {
    for (auto& w : mailbox_->Take())
        w();
}

// --- objects ----------------------------------------------------------------------------

GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>();
    GameObject* raw = obj.get();
    raw->name = name;
    raw->world_ = this;
    raw->sceneId_ = currentSceneId_;
    objects_.push_back(std::move(obj));
    // A child takes its scene, its keep flag and its active state from the parent. Plain copies
    // are enough, since the new object has no components to notify yet.
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(raw);
        raw->sceneId_ = parent->sceneId_;
        raw->keepAcrossLoads_ = parent->keepAcrossLoads_;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return raw;
}

void World::AttachComponent(GameObject* obj, Component* c) {
    c->owner_ = obj;
    joining_.push_back(c);
    // While a scene is being built `Awake` is put off until the builder has finished, so it can
    // find objects created later in the same scene. On an inactive object it waits until
    // `ActivationChanged` first finds the object active.
    if (buildingDepth_ > 0)
        pendingAwake_.push_back(c);
    else if (obj->activeInHierarchy_)
        Awaken(c);
}

void World::Awaken(Component* c) {
    if (!c->awoken_) {
        // Set before the call, so `Awake` runs once even if it changes activation and leads back
        // here.
        c->awoken_ = true;
        c->Awake();
    }
    DeliverEnable(c);
}

void World::DeliverEnable(Component* c) {
    if (c->live_ || !c->enabled_ || !c->awoken_ || c->destroyRequested_)
        return;
    if (!c->owner_->activeInHierarchy_ || c->owner_->destroyRequested_)
        return;
    if (!c->awoken_)
        return;
    // `live_` is set before the callback and cleared before `OnDisable`, which keeps the two
    // strictly paired: neither is delivered twice in a row, even when a handler toggles its own
    // object.
    c->live_ = true;
    c->RefreshUpdatable();
    c->OnEnable();
}

void World::DeliverDisable(Component* c) {
    if (!c->live_)
        return;
    c->live_ = false;
    c->RefreshUpdatable();
    c->OnDisable();
}

// Parents are listed before their children. `ActivationChanged` depends on that order, as each
// object reads the state already updated on its parent.
void World::CollectSubtree(GameObject* obj, std::vector<GameObject*>& out) {
    out.push_back(obj);
    for (size_t i = 0; i < obj->children_.size(); ++i)
        CollectSubtree(obj->children_[i], out);
}

void World::ActivationChanged(GameObject* obj) {
    std::vector<GameObject*> subtree;
    CollectSubtree(obj, subtree);
    std::vector<GameObject*> changed;
    for (auto* o : subtree) {
        bool now = o->activeSelf_ && (!o->parent_ || o->parent_->activeInHierarchy_);
        if (now != o->activeInHierarchy_) {
            o->activeInHierarchy_ = now;
            changed.push_back(o);
        }
    }
    // Flags are settled for the whole subtree before any callback runs, so a handler sees a
    // consistent hierarchy. An object whose effective state did not change, such as one switched
    // off by itself, gets no callback.
    for (auto* o : changed) {
        // Handlers may attach components to this object, which could move `components_`, so the
        // loop walks a copy.
        std::vector<Component*> comps;
        for (auto& c : o->components_)
            comps.push_back(c.get());
        for (auto* c : comps) {
            if (!o->activeInHierarchy_) {
                DeliverDisable(c);
                // Deactivation ends the component's routines for good; activating the object again
                // does not bring them back.
                StopRoutinesOf(c);
            } else if (buildingDepth_ == 0 && !c->awoken_) {
                Awaken(c);
            } else {
                DeliverEnable(c);
            }
        }
    }
}

void World::Destroy(GameObject* obj) {
    if (!obj || obj->destroyRequested_)
        return;
    // The whole subtree is marked now and its updates stop at once, but no callback runs and
    // nothing is freed until `ApplyDestroys`. Repeated calls and null are ignored.
    std::vector<GameObject*> subtree;
    CollectSubtree(obj, subtree);
    for (auto* o : subtree) {
        o->destroyRequested_ = true;
        for (auto& c : o->components_)
            c->updatable_ = false;
    }
    destroysPending_ = true;
}

void World::Destroy(Component* c) {
    if (!c || c->destroyRequested_)
        return;
    c->destroyRequested_ = true;
    c->RefreshUpdatable();
    destroysPending_ = true;
}

void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj)
        return;
    // The flag applies to the entire tree, even when a nested object is passed, because
    // `SwitchScene` decides by root objects alone.
    GameObject* root = obj;
    while (root->parent_)
        root = root->parent_;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (auto* o : subtree) {
        o->keepAcrossLoads_ = true;
        o->sceneId_ = 0;
    }
}

// Works in two stages: callbacks run until no more destruction is requested, and only then are all
// references to the doomed objects dropped and their memory freed. Nothing is released while an
// `OnDisable` or `OnDestroy` might still reach it.
void World::ApplyDestroys() {
    if (!destroysPending_)
        return;
    std::vector<GameObject*> doomedObjects;
    std::vector<Component*> doomedComponents;
    std::unordered_set<GameObject*> seenObjects;
    std::unordered_set<Component*> seenComponents;
    // Callbacks may ask for more destruction: keep going until nothing new is asked for.
    while (destroysPending_) {
        destroysPending_ = false;
        std::vector<GameObject*> roots;
        std::vector<Component*> comps;
        for (auto& o : objects_) {
            if (seenObjects.count(o.get()))
                continue;
            if (o->destroyRequested_) {
                // Only the top of each doomed subtree is taken, as its descendants are collected
                // with it. The last test catches a child added to an object that was already
                // handled in an earlier round.
                if (!o->parent_ || !o->parent_->destroyRequested_ || seenObjects.count(o->parent_))
                    roots.push_back(o.get());
            } else {
                for (auto& c : o->components_)
                    if (c->destroyRequested_ && !seenComponents.count(c.get()))
                        comps.push_back(c.get());
            }
        }
        for (auto* c : comps) {
            seenComponents.insert(c);
            doomedComponents.push_back(c);
            DeliverDisable(c);
            StopRoutinesOf(c);
            if (c->awoken_)
                c->OnDestroy();
        }
        for (auto* root : roots) {
            std::vector<GameObject*> subtree;
            CollectSubtree(root, subtree);
            // The full subtree is disabled and its routines stopped before the first `OnDestroy`,
            // so no component is torn down while a relative is still live.
            for (auto* o : subtree) {
                if (seenObjects.count(o))
                    continue;
                o->destroyRequested_ = true;
                for (auto& c : o->components_) {
                    c->destroyRequested_ = true;
                    DeliverDisable(c.get());
                    StopRoutinesOf(c.get());
                }
            }
            for (auto* o : subtree) {
                if (!seenObjects.insert(o).second)
                    continue;
                doomedObjects.push_back(o);
                for (auto& c : o->components_)
                    if (c->awoken_)
                        c->OnDestroy();
            }
        }
    }
    if (doomedObjects.empty() && doomedComponents.empty())
        return;

    // Holds every component about to be freed, whether destroyed alone or with its object, so the
    // world's lists can be purged of pointers to them.
    std::unordered_set<Component*> gone(doomedComponents.begin(), doomedComponents.end());
    for (auto* o : doomedObjects)
        for (auto& c : o->components_)
            gone.insert(c.get());
    auto drop = [&](std::vector<Component*>& v) {
        v.erase(std::remove_if(v.begin(), v.end(), [&](Component* c) { return gone.count(c) > 0; }),
                v.end());
    };
    drop(components_);
    drop(joining_);
    drop(starting_);
    drop(pendingAwake_);
    // Components were already stopped once, but a callback may have started a routine since; this
    // catches those too.
    for (auto& e : routines_)
        if (gone.count(e.owner))
            e.stopped = true;
    routinesFinished_ = true;
    if (!doomedObjects.empty())
        tweens_->Forget([&](GameObject* o) { return seenObjects.count(o) > 0; });

    // Unlink from surviving parents, then free.
    for (auto* o : doomedObjects) {
        // Only surviving parents need their child list corrected; doomed ones are freed along with
        // theirs.
        if (o->parent_ && !seenObjects.count(o->parent_)) {
            auto& s = o->parent_->children_;
            s.erase(std::remove(s.begin(), s.end(), o), s.end());
        }
    }
    for (auto* c : doomedComponents) {
        GameObject* owner = c->owner_;
        owner->lookupCount_ = 0;
        auto& list = owner->components_;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const ComponentPtr& p) { return p.get() == c; }),
                   list.end());
    }
    std::vector<std::unique_ptr<GameObject>> graveyard;
    // The partition is stable, so survivors keep their creation order, which decides which object
    // `Find` returns when names repeat.
    auto it = std::stable_partition(objects_.begin(), objects_.end(),
                                    [&](const auto& o) { return !seenObjects.count(o.get()); });
    std::move(it, objects_.end(), std::back_inserter(graveyard));
    objects_.erase(it, objects_.end());
    // Finished routine frames are released while the doomed objects still exist, since destroying
    // a frame runs the destructors of its locals, which may refer to those objects.
    CollectFinishedRoutines();
    graveyard.clear();
}

// A bare name matches active objects at any depth, the earliest created first. A path starts at a
// root: "Canvas/Panel/Title" looks for a root named "Canvas" and asks it for "Panel/Title". If
// that gives no active object, the next root of the same name is tried.
GameObject* World::Find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') == std::string::npos) {
        for (auto& o : objects_)
            if (o->name == nameOrPath && o->activeInHierarchy_ && !o->destroyRequested_)
                return o.get();
        return nullptr;
    }
    std::string path = nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath;
    size_t slash = path.find('/');
    std::string root = path.substr(0, slash);
    for (auto& o : objects_) {
        if (o->parent_ || o->name != root || o->destroyRequested_)
            continue;
        GameObject* hit =
            slash == std::string::npos ? o.get() : o->FindChild(path.substr(slash + 1));
        if (hit && hit->activeInHierarchy_)
            return hit;
    }
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->tag == tag && o->activeInHierarchy_ && !o->destroyRequested_)
            return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->tag == tag && o->activeInHierarchy_ && !o->destroyRequested_)
            out.push_back(o.get());
    return out;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->parent_ && !o->destroyRequested_)
            out.push_back(o.get());
    return out;
}

// --- scenes -----------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    buildList_.emplace_back(name, std::move(builder));
}

std::vector<std::string> World::BuildList() const {
    std::vector<std::string> names;
    for (auto& [name, _] : buildList_)
        names.push_back(name);
    return names;
}

// Returns the first match, so when a name is registered twice the earlier scene is the one loaded.
static int IndexOf(const std::vector<std::pair<std::string, World::SceneBuilder>>& list,
                   const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].first == name)
            return static_cast<int>(i);
    return -1;
}

void World::LoadScene(const std::string& name) {
    int index = IndexOf(buildList_, name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' is not in the build list");
        return;
    }
    // Only the request is stored; the switch happens at the start of the next tick. The last valid
    // request before then wins, and an invalid one leaves an earlier request in place.
    pendingScene_ = index;
}

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Debug::LogError("Scene index " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    pendingScene_ = buildIndex;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene = name;
    int index = IndexOf(buildList_, name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' is not in the build list");
        return op;
    }
    // One asynchronous load is tracked at a time: a new one takes the slot, and `Tick` no longer
    // advances the earlier operation. For an unknown name the caller still gets an object, but it
    // is not tracked.
    asyncLoad_ = op;
    asyncIndex_ = index;
    asyncFrames_ = 0;
    return op;
}

void World::SwitchScene(int buildIndex) {
    // `Destroy` only marks, so `objects_` does not change under this loop. The old scene is then
    // fully removed, callbacks included, before the new one is built.
    for (auto& o : objects_)
        if (!o->parent_ && !o->keepAcrossLoads_)
            Destroy(o.get());
    ApplyDestroys();

    active_ = {buildList_[buildIndex].first, buildIndex};
    // Assigned before the builder runs, so that root objects it creates carry the new scene's id.
    currentSceneId_ = nextSceneId_++;
    ++buildingDepth_;
    buildList_[buildIndex].second();
    --buildingDepth_;
    if (buildingDepth_ == 0) {
        // Taken into a local list because `Awake` may attach further components; with the depth
        // back at zero those are awakened directly. Components on inactive objects are skipped and
        // awaken when first activated.
        auto pending = std::move(pendingAwake_);
        pendingAwake_.clear();
        for (auto* c : pending)
            if (!c->destroyRequested_ && c->owner_->activeInHierarchy_)
                Awaken(c);
    }
    Debug::Log("Scene loaded: " + active_.name);
    if (onSceneLoaded)
        onSceneLoaded(active_.name);
}

// --- routines ---------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
    if (!routine)
        return {};
    if (owner && (!owner->owner_->activeInHierarchy_ || owner->owner_->destroyRequested_)) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                          owner->owner_->name + "' is inactive!");
        return {};
    }
    RoutineEntry& entry = routines_.emplace_back();
    entry.id = nextRoutineId_++;
    entry.owner = owner;
    entry.root = std::move(routine);
    // The routine runs up to its first wait before this function returns, so a short one may
    // already be over when the caller receives the handle. A null owner is allowed and ties the
    // routine to no component.
    Resume(entry);
    return {entry.id};
}

// Drives the innermost routine of a chain until it really has to wait. When a child finishes, it
// is unhooked and its parent goes on in the same call; when a routine has just begun awaiting a
// child, that child is run at once. Nesting routines therefore costs no extra frames.
void World::Resume(RoutineEntry& e) {
    // While set, `ResumeRoutines` does not enter the routine again and `CollectFinishedRoutines`
    // does not free its frame, so a routine can stop itself or destroy its own object while
    // executing.
    e.running = true;
    for (;;) {
        auto h = e.root.handle();
        while (h.promise().child)
            h = h.promise().child;
        h.resume();
        if (e.stopped)
            break;
        if (h.done()) {
            if (h == e.root.handle()) {
                e.done = true;
                break;
            }
            h.promise().parent.promise().child = {};
            continue;
        }
        if (h.promise().child)
            continue;
        BeginWait(h.promise());
        break;
    }
    e.running = false;
    if (e.stopped)
        e.done = true;
    if (e.done)
        routinesFinished_ = true;
}

inline bool World::WaitReady(const Routine::promise_type& p) const {
    const WaitSpec& w = p.wait;
    switch (w.kind) {
        case WaitKind::None:
            return true;
        case WaitKind::GameTime:
            // The small tolerance absorbs rounding in the summed frame times, which could
            // otherwise delay a wait by a whole frame.
            return frameCount_ > w.frame && time_ + 1e-9 >= w.until;
        case WaitKind::RealTime:
            return frameCount_ > w.frame && unscaledTime_ + 1e-9 >= w.until;
        case WaitKind::NextFrame:
            return frameCount_ > w.frame;
        case WaitKind::EndOfFrame:
            // Equality is enough here, so a wait begun during updates ends in the same frame's
            // closing pass.
            return frameCount_ >= w.frame;
        case WaitKind::Until:
            return frameCount_ > w.frame && (!p.predicate || p.predicate());
        case WaitKind::Child:
            return false;
    }
    return false;
}

void World::ResumeRoutines(bool endOfFrame) {
    // The count is fixed up front: routines started during the pass have already run to their
    // first wait and are not looked at again until the next pass.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = routines_[i];
        if (e.done || e.stopped || e.running)
            continue;
        auto h = e.root.handle();
        while (h.promise().child)
            h = h.promise().child;
        // Each pass takes only its own kind of wait: the main pass leaves end-of-frame waits
        // alone, and the closing pass resumes nothing else.
        bool isEnd = h.promise().wait.kind == WaitKind::EndOfFrame;
        if (isEnd != endOfFrame || !WaitReady(h.promise()))
            continue;
        Resume(e);
    }
    CollectFinishedRoutines();
}

void World::CollectFinishedRoutines() {
    if (!routinesFinished_)
        return;
    routinesFinished_ = false;
    // Frames are freed outside the loop above: freeing one may run destructors that stop others.
    std::vector<Routine> finished;
    // A stopped routine that is still executing is left in place; `Resume` raises
    // `routinesFinished_` again when it returns, so a later call collects it.
    auto over = [](const RoutineEntry& e) { return (e.done || e.stopped) && !e.running; };
    for (auto& e : routines_)
        if (over(e))
            finished.push_back(std::move(e.root));
    std::erase_if(routines_, over);
    finished.clear();
}

// Only marks the routine: `IsRunning` reports false from now on and it is not resumed, while its
// frame is freed at the next collection. An empty or outdated handle has no effect.
void World::StopRoutine(RoutineHandle handle) {
    if (!handle)
        return;
    for (auto& e : routines_)
        if (e.id == handle.id)
            e.stopped = routinesFinished_ = true;
}

void World::StopRoutinesOf(Component* owner) {
    for (auto& e : routines_)
        if (e.owner == owner)
            e.stopped = routinesFinished_ = true;
}

bool World::IsRunning(RoutineHandle handle) const {
    for (auto& e : routines_)
        if (e.id == handle.id)
            return !e.done && !e.stopped;
    return false;
}

size_t World::RunningRoutineCount() const {
    size_t n = 0;
    for (auto& e : routines_)
        if (!e.done && !e.stopped)
            ++n;
    return n;
}

}  // namespace tw
