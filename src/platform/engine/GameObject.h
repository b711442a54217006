// A scene object: name, tag, active flag, a place in the hierarchy and its components.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tw {

class Component;
class World;

// Components live in their world's pool; the deleter gives the memory back.
struct ComponentDeleter {
    void operator()(Component* c) const;
};
using ComponentPtr = std::unique_ptr<Component, ComponentDeleter>;

class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    RectTransform transform;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Reparents the object, keeping its local values; appended as the last child.
    void SetParent(GameObject* parent);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Moves the object to position `index` among its siblings (clamped to the last).
    void SetSiblingIndex(int index);
    int SiblingIndex() const;
    // A direct or deeper child by name path ("a/b/c"), active or not.
    GameObject* FindChild(const std::string& path) const;
    // The chain of names from the scene root, joined by "/".
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(alignof(T) <= 16, "components are allocated with 16-byte alignment");
        T* raw = new (AllocateComponent(sizeof(T))) T(std::forward<Args>(args)...);
        Attach(ComponentPtr(raw), sizeof(T));
        return raw;
    }
    // The first component that is a T. The answers to the last few kinds asked for are kept
    // in the object until a component is added or removed: the interface is walked every
    // frame, and a cast that fails costs a comparison of type names. Those asked for most
    // move to the front.
    template <class T>
    T* GetComponent() const {
        const void* type = &kLookupKey<T>;
        for (size_t i = 0; i < lookupCount_; ++i)
            if (lookups_[i].type == type) {
                if (i > 0) {
                    std::swap(lookups_[i], lookups_[i - 1]);
                    --i;
                }
                return static_cast<T*>(lookups_[i].found);
            }
        T* found = nullptr;
        for (auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get())))
                break;
        lookups_[std::min(lookupCount_, lookups_.size() - 1)] = {type, found};
        lookupCount_ = std::min(lookupCount_ + 1, lookups_.size());
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>())
            return t;
        for (auto* child : children_) {
            if (!includeInactive && !child->activeInHierarchy())
                continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<ComponentPtr>& components() const { return components_; }

    bool destroyRequested() const { return destroyRequested_; }
    bool keptAcrossLoads() const { return keepAcrossLoads_; }
    int sceneId() const { return sceneId_; }

private:
    friend class World;
    template <class T>
    static constexpr char kLookupKey = 0;
    struct Lookup {
        const void* type;
        void* found;
    };

    friend class Component;
    friend struct ComponentDeleter;

    void* AllocateComponent(size_t size);
    void Attach(ComponentPtr c, size_t size);
    void RefreshHierarchyActive();

    World* world_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<ComponentPtr> components_;
    mutable std::array<Lookup, 12> lookups_{};
    mutable size_t lookupCount_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool keepAcrossLoads_ = false;
    int sceneId_ = 0;
};

}  // namespace tw
