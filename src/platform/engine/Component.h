// Base class of every behaviour: lifecycle hooks the engine calls, routines it owns.
#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

namespace tw {

class GameObject;
class World;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    RectTransform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the routine at once up to its first wait; it then resumes on later frames until it
    // ends, is stopped, or this component's object is deactivated or destroyed. Refused (an
    // empty handle and a debug line) while the object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The app went to the background (true) or came back from it (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }

private:
    friend class GameObject;
    friend class World;
    friend struct ComponentDeleter;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and OnDisable not yet
    bool destroyRequested_ = false;
    bool updatable_ = false;  // started, live and not doomed: the frame's one check
    size_t poolSize_ = 0;
    void RefreshUpdatable() { updatable_ = started_ && live_ && !destroyRequested_; }
};

}  // namespace tw

#include "platform/engine/GameObject.h"

namespace tw {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace tw
