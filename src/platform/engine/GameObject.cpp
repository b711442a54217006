#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace tw {

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    world_->ActivationChanged(this);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_ || parent == this)
        return;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        std::vector<GameObject*> subtree;
        world_->CollectSubtree(this, subtree);
        for (auto* o : subtree) {
            o->sceneId_ = parent_->sceneId_;
            o->keepAcrossLoads_ = parent_->keepAcrossLoads_;
        }
    }
    world_->ActivationChanged(this);
}

int GameObject::SiblingIndex() const {
    if (!parent_)
        return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::SetAsLastSibling() {
    if (!parent_)
        return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
}

void GameObject::SetAsFirstSibling() {
    if (!parent_)
        return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.insert(s.begin(), this);
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), s.size());
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), this);
}

GameObject* GameObject::FindChild(const std::string& path) const {
    const GameObject* node = this;
    size_t start = 0;
    while (node && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (auto* c : node->children_)
            if (c->name == part && !c->destroyRequested_) {
                next = c;
                break;
            }
        node = next;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
    std::string path = name;
    for (auto* p = parent_; p; p = p->parent_)
        path = p->name + "/" + path;
    return path;
}

void* GameObject::AllocateComponent(size_t size) {
    return world_->pool_.Allocate(size);
}

void ComponentDeleter::operator()(Component* c) const {
    World* world = c->owner_->world_;
    size_t size = c->poolSize_;
    c->~Component();
    world->pool_.Free(c, size);
}

void GameObject::Attach(ComponentPtr c, size_t size) {
    Component* raw = c.get();
    raw->poolSize_ = size;
    components_.push_back(std::move(c));
    lookupCount_ = 0;
    world_->AttachComponent(this, raw);
}

}  // namespace tw
