// The running engine: objects, scenes, the frame loop, time, routines, tweens and the
// main-thread queue. One World is current at a time; the free functions below act on it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/BlockPool.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Mailbox.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Signal.h"

namespace tw {

class TweenManager;

// A background scene load: progress climbs to 0.9 and holds there until activation is
// allowed; the scene then replaces the current one at the start of the next frame.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::string scene;
};

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

class World {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // --- frame loop ---------------------------------------------------------------
    // Advances one frame of `dt` seconds of real time (game time moves by dt * timeScale).
    void Tick(double dt = kFixedStep);
    // Runs frames until the predicate holds or `maxSeconds` of game time have passed.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds, double dt = kFixedStep);
    void RunFor(double seconds, double dt = kFixedStep);
    // Receives the frame's pointer events at the input step (the event system hooks in here).
    std::function<void(const PointerEvent&)> onPointer;
    // The screen in pixels (the window, or the design size headless).
    int screenWidth = 1080, screenHeight = 1920;

    // --- time -----------------------------------------------------------------------
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    int64_t frameCount() const { return frameCount_; }
    double timeScale = 1.0;
    int targetFrameRate = -1;
    // The design-space rectangle that root objects fill (set by the canvas scaler).
    Rect designRect{0, 0, 1080, 1920};
    bool quitRequested = false;
    // The app goes to the background or returns from it: every live component hears of it.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return applicationPaused_; }

    // --- objects --------------------------------------------------------------------
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    void Destroy(GameObject* obj);
    void Destroy(Component* c);
    void DontDestroyOnLoad(GameObject* obj);
    // Active objects only. A name with "/" is a path from a root object.
    GameObject* Find(const std::string& nameOrPath) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    std::vector<GameObject*> RootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& AllObjects() const { return objects_; }
    template <class T>
    T* FindObjectOfType() const {
        for (auto& o : objects_) {
            if (!o->activeInHierarchy() || o->destroyRequested())
                continue;
            if (auto* t = o->GetComponent<T>())
                return t;
        }
        return nullptr;
    }

    // --- scenes ---------------------------------------------------------------------
    using SceneBuilder = std::function<void()>;
    // Adds a scene to the build list; its position is the order of registration.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    SceneInfo ActiveScene() const { return active_; }
    int SceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    std::vector<std::string> BuildList() const;
    // Called after every scene switch with the new scene's name.
    std::function<void(const std::string&)> onSceneLoaded;

    // --- routines -------------------------------------------------------------------
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningRoutineCount() const;

    TweenManager& tweens() { return *tweens_; }

    // --- once at the end of the frame ------------------------------------------------
    // Runs `work` at the very end of this frame, after the deferred destroys, once however
    // often it is asked for under the same key in the frame (the last work given runs);
    // outside a frame, at once. Main thread only.
    void AtEndOfFrame(const std::string& key, std::function<void()> work);
    // Runs now, and forgets, the work waiting under `key`; false when none was waiting.
    bool RunEndOfFrameNow(const std::string& key);
    // Forgets the work waiting under `key`.
    void CancelEndOfFrame(const std::string& key);
    // Within Tick: the frame's steps are running.
    bool inFrame() const { return inFrame_; }

    // --- main-thread queue: safe to call from any thread ------------------------------
    void Post(std::function<void()> work) { mailbox_->Post(std::move(work)); }
    // The queue itself, for a thread that may post after this world has ended.
    std::shared_ptr<Mailbox> mailbox() const { return mailbox_; }
    // Raised on the main thread in every frame just before the queue runs: a service whose
    // own thread works through the frame waits here for what that thread posts this frame.
    Signal<> beforePosted;

private:
    friend class GameObject;
    friend class Component;
    friend struct ComponentDeleter;

    struct RoutineEntry {
        uint64_t id = 0;
        Component* owner = nullptr;  // its routines are stopped before it is freed
        Routine root;
        bool running = false;
        bool stopped = false;
        bool done = false;
    };

    void AttachComponent(GameObject* obj, Component* c);
    void Awaken(Component* c);
    void DeliverEnable(Component* c);
    void DeliverDisable(Component* c);
    void ActivationChanged(GameObject* obj);
    void SwitchScene(int buildIndex);
    void RunUpdates();
    void ResumeRoutines(bool endOfFrame);
    void CollectFinishedRoutines();
    void Resume(RoutineEntry& e);
    void RunPosted();
    void ApplyDestroys();
    void CollectSubtree(GameObject* obj, std::vector<GameObject*>& out);
    bool WaitReady(const Routine::promise_type& p) const;
    void BeginWait(Routine::promise_type& p) const;

    World* previous_ = nullptr;
    BlockPool pool_;  // before the objects: it must outlive their components
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> joining_;   // added since the last update step
    std::vector<Component*> starting_;  // not yet started
    std::vector<Component*> pendingAwake_;
    int buildingDepth_ = 0;
    bool destroysPending_ = false;

    double time_ = 0, unscaledTime_ = 0, deltaTime_ = 0, unscaledDeltaTime_ = 0;
    int64_t frameCount_ = 0;
    bool applicationPaused_ = false;

    std::vector<std::pair<std::string, SceneBuilder>> buildList_;
    SceneInfo active_;
    int nextSceneId_ = 1;
    int currentSceneId_ = 0;
    int asyncFrames_ = 0;
    bool inEndOfFrame_ = false;
    bool inFrame_ = false;
    std::vector<std::pair<std::string, std::function<void()>>> atEndOfFrame_;
    mutable bool endOfFrameWaits_ = false;  // some routine waits for the end of a frame
    int pendingScene_ = -1;
    std::shared_ptr<AsyncOperation> asyncLoad_;
    int asyncIndex_ = -1;

    // A deque: starting a routine from inside another keeps every entry where it is.
    std::deque<RoutineEntry> routines_;
    uint64_t nextRoutineId_ = 1;
    bool routinesFinished_ = false;  // some entry ended and waits to be freed

    std::unique_ptr<TweenManager> tweens_;

    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
};

// --- the current world's operations, named as game code uses them ------------------------
inline GameObject* NewObject(const std::string& name, GameObject* parent = nullptr) {
    return World::Current().CreateObject(name, parent);
}
inline void Destroy(GameObject* obj) {
    World::Current().Destroy(obj);
}
inline void Destroy(Component* c) {
    World::Current().Destroy(c);
}
inline void DontDestroyOnLoad(GameObject* obj) {
    World::Current().DontDestroyOnLoad(obj);
}
inline GameObject* Find(const std::string& nameOrPath) {
    return World::Current().Find(nameOrPath);
}
inline GameObject* FindWithTag(const std::string& tag) {
    return World::Current().FindWithTag(tag);
}
template <class T>
T* FindObjectOfType() {
    return World::Current().FindObjectOfType<T>();
}

// An object template: a factory that builds an object tree under `parent`.
using ObjectTemplate = std::function<GameObject*(GameObject* parent)>;
inline GameObject* Instantiate(const ObjectTemplate& tmpl, GameObject* parent = nullptr) {
    return tmpl ? tmpl(parent) : nullptr;
}

// The one-instance rule of persistent managers: the first instance is kept across scene
// loads and published in `instance`; a later one destroys its own object at once and
// returns false, so its Awake stops there.
template <class T>
bool KeepSingleInstance(T* self, Ref<T>& instance) {
    if (instance && instance.get() != self) {
        World::Current().Destroy(self->gameObject());
        return false;
    }
    instance = self;
    World::Current().DontDestroyOnLoad(self->gameObject());
    return true;
}

// Game time, read once per frame.
struct Time {
    static double time() { return World::Current().time(); }
    static double deltaTime() { return World::Current().deltaTime(); }
    static double unscaledTime() { return World::Current().unscaledTime(); }
    static double unscaledDeltaTime() { return World::Current().unscaledDeltaTime(); }
    static double realtimeSinceStartup() { return World::Current().unscaledTime(); }
    static int64_t frameCount() { return World::Current().frameCount(); }
};

struct SceneManager {
    static void LoadScene(const std::string& name) { World::Current().LoadScene(name); }
    static void LoadScene(int index) { World::Current().LoadScene(index); }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
        return World::Current().LoadSceneAsync(name);
    }
    static SceneInfo GetActiveScene() { return World::Current().ActiveScene(); }
};

}  // namespace tw
