// Events with connections: a listener tied to an owner is dropped once the owner is gone,
// and the listener list may change while the event is being raised.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"

namespace tw {

template <class... Args>
class Signal {
public:
    // Listens until the owner is destroyed or Disconnect is called with the returned id.
    int Connect(const Object* owner, std::function<void(Args...)> fn) {
        auto l = std::make_shared<Listener>();
        l->id = nextId_++;
        l->fn = std::move(fn);
        if (owner) {
            l->owner = owner->aliveToken();
            l->owned = true;
        }
        listeners_.push_back(l);
        return l->id;
    }
    int Connect(std::function<void(Args...)> fn) { return Connect(nullptr, std::move(fn)); }
    void Disconnect(int id) {
        for (auto& l : listeners_)
            if (l->id == id)
                l->removed = true;
    }
    void DisconnectAll() { listeners_.clear(); }

    void Invoke(Args... args) {
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (l->removed || (l->owned && l->owner.expired()))
                continue;
            l->fn(args...);
        }
        std::erase_if(listeners_, [](const std::shared_ptr<Listener>& l) {
            return l->removed || (l->owned && l->owner.expired());
        });
    }
    size_t Count() const { return listeners_.size(); }

private:
    struct Listener {
        int id = 0;
        std::function<void(Args...)> fn;
        std::weak_ptr<char> owner;
        bool owned = false;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace tw
