#include "platform/engine/Tween.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace tw {

constexpr double kTimeEpsilon = 1e-6;

std::function<float(GameObject*)> Tweens::readAlpha;
std::function<void(GameObject*, float)> Tweens::writeAlpha;

// --- builder ----------------------------------------------------------------------------

#define TW_WITH_ENTRY(body)                                         \
    if (manager_)                                                   \
        if (auto* e = manager_->Get(id_)) {                         \
            body;                                                   \
        }                                                           \
    return *this

Tween& Tween::setEase(Ease ease) { TW_WITH_ENTRY(e->ease = ease); }
Tween& Tween::setDelay(float seconds) { TW_WITH_ENTRY(e->delay = std::max(0.f, seconds)); }
Tween& Tween::setLoopCount(int count) {
    TW_WITH_ENTRY(e->loops = count < 0 ? -1 : std::max(1, count); e->pingPong = false);
}
Tween& Tween::setLoopPingPong(int count) {
    TW_WITH_ENTRY(e->loops = count < 0 ? -1 : std::max(1, 2 * count); e->pingPong = true);
}
Tween& Tween::setOnComplete(std::function<void()> done) {
    TW_WITH_ENTRY(e->onComplete = std::move(done));
}
Tween& Tween::setOnUpdate(std::function<void(float)> update) {
    TW_WITH_ENTRY(e->onUpdate = std::move(update));
}
Tween& Tween::setIgnoreTimeScale(bool ignore) { TW_WITH_ENTRY(e->unscaled = ignore); }

#undef TW_WITH_ENTRY

// --- manager ----------------------------------------------------------------------------

Tween TweenManager::Start(GameObject* owner, TweenTarget target, std::vector<float> to,
                          float duration, std::vector<float> from) {
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->owner = owner;
    e->target = std::move(target);
    e->to = std::move(to);
    e->duration = std::max(0.f, duration);
    if (!from.empty()) {
        e->from = std::move(from);
        e->fromSet = true;
    }
    int id = e->id;
    tweens_.push_back(std::move(e));
    return Tween(this, id);
}

TweenManager::Entry* TweenManager::Get(int id) {
    for (auto& e : tweens_)
        if (e->id == id && !e->cancelled) return e.get();
    return nullptr;
}

const TweenManager::Entry* TweenManager::Get(int id) const {
    for (auto& e : tweens_)
        if (e->id == id && !e->cancelled) return e.get();
    return nullptr;
}

void TweenManager::Step(double dt, double unscaledDt) {
    const size_t n = tweens_.size();
    std::vector<std::function<void()>> completions;
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *tweens_[i];
        if (e.cancelled || e.paused) continue;
        if (!e.owner) {
            e.cancelled = true;  // its object is gone: end quietly
            continue;
        }
        e.elapsed += e.unscaled ? unscaledDt : dt;
        if (e.elapsed + kTimeEpsilon < e.delay) continue;
        if (!e.fromSet) {
            e.from = e.target.read ? e.target.read() : std::vector<float>(e.to.size(), 0.f);
            e.fromSet = true;
        }
        double run = std::max(0.0, e.elapsed - e.delay);
        // Frame times add up with rounding: a run within a microsecond of the end is the end.
        float t = run + kTimeEpsilon >= e.duration ? 1.f : static_cast<float>(run / e.duration);
        float k = Evaluate(e.ease, e.backwards ? 1 - t : t);
        std::vector<float> v(e.to.size());
        for (size_t j = 0; j < v.size(); ++j) {
            float a = j < e.from.size() ? e.from[j] : 0.f;
            v[j] = a + (e.to[j] - a) * k;
        }
        if (e.target.write) e.target.write(v);
        if (e.onUpdate && !v.empty()) e.onUpdate(v[0]);
        if (t < 1) continue;
        if (e.loops == -1 || e.loops > 1) {
            if (e.loops > 1) --e.loops;
            if (e.pingPong) e.backwards = !e.backwards;
            e.elapsed = e.delay + std::max(0.0, run - e.duration);
            continue;
        }
        e.cancelled = true;
        if (e.onComplete) completions.push_back(std::move(e.onComplete));
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::unique_ptr<Entry>& e) { return e->cancelled; }),
                  tweens_.end());
    for (auto& done : completions) done();
}

void TweenManager::Cancel(int id, bool callComplete) {
    if (auto* e = Get(id)) {
        e->cancelled = true;
        if (callComplete && e->onComplete) {
            auto done = std::move(e->onComplete);
            done();
        }
    }
}

void TweenManager::Cancel(GameObject* owner) {
    for (auto& e : tweens_)
        if (e->owner.get() == owner) e->cancelled = true;
}

void TweenManager::Pause(int id) {
    if (auto* e = Get(id)) e->paused = true;
}

void TweenManager::Resume(int id) {
    if (auto* e = Get(id)) e->paused = false;
}

bool TweenManager::IsTweening(int id) const { return Get(id) != nullptr; }

bool TweenManager::IsTweening(GameObject* owner) const {
    for (auto& e : tweens_)
        if (!e->cancelled && e->owner.get() == owner) return true;
    return false;
}

// --- the current world's tweens ---------------------------------------------------------

namespace {

TweenManager& M() { return World::Current().tweens(); }

Vec3 ToVec3(const std::vector<float>& v) { return {v[0], v[1], v[2]}; }

TweenTarget Field(GameObject* obj, Vec3 RectTransform::*field) {
    Ref<GameObject> ref(obj);
    return {[ref, field] {
                auto* o = ref.get();
                Vec3 p = o ? o->transform.*field : Vec3{};
                return std::vector<float>{p.x, p.y, p.z};
            },
            [ref, field](const std::vector<float>& v) {
                if (auto* o = ref.get()) o->transform.*field = ToVec3(v);
            }};
}

TweenTarget Axis(GameObject* obj, int axis) {
    Ref<GameObject> ref(obj);
    return {[ref, axis] {
                auto* o = ref.get();
                Vec3 p = o ? o->transform.anchoredPosition : Vec3{};
                return std::vector<float>{axis == 0 ? p.x : p.y};
            },
            [ref, axis](const std::vector<float>& v) {
                if (auto* o = ref.get()) (axis == 0 ? o->transform.anchoredPosition.x
                                                    : o->transform.anchoredPosition.y) = v[0];
            }};
}

}  // namespace

Tween Tweens::MoveLocal(GameObject* obj, Vec3 to, float time) {
    return M().Start(obj, Field(obj, &RectTransform::anchoredPosition), {to.x, to.y, to.z}, time);
}

Tween Tweens::MoveLocalX(GameObject* obj, float to, float time) {
    return M().Start(obj, Axis(obj, 0), {to}, time);
}

Tween Tweens::MoveLocalY(GameObject* obj, float to, float time) {
    return M().Start(obj, Axis(obj, 1), {to}, time);
}

Tween Tweens::Move(GameObject* obj, Vec3 to, float time) {
    Ref<GameObject> ref(obj);
    TweenTarget target{[ref] {
                           auto* o = ref.get();
                           Vec3 p = o ? Layout::WorldPosition(o) : Vec3{};
                           return std::vector<float>{p.x, p.y, p.z};
                       },
                       [ref](const std::vector<float>& v) {
                           if (auto* o = ref.get()) Layout::SetWorldPosition(o, ToVec3(v));
                       }};
    return M().Start(obj, std::move(target), {to.x, to.y, to.z}, time);
}

Tween Tweens::Scale(GameObject* obj, Vec3 to, float time) {
    return M().Start(obj, Field(obj, &RectTransform::localScale), {to.x, to.y, to.z}, time);
}

Tween Tweens::RotateZ(GameObject* obj, float to, float time) {
    Ref<GameObject> ref(obj);
    TweenTarget target{[ref] {
                           auto* o = ref.get();
                           return std::vector<float>{o ? o->transform.rotation : 0.f};
                       },
                       [ref](const std::vector<float>& v) {
                           if (auto* o = ref.get()) o->transform.rotation = v[0];
                       }};
    return M().Start(obj, std::move(target), {to}, time);
}

Tween Tweens::RotateAround(GameObject* obj, float degrees, float time) {
    float start = obj ? obj->transform.rotation : 0.f;
    Ref<GameObject> ref(obj);
    TweenTarget target{nullptr, [ref](const std::vector<float>& v) {
                           if (auto* o = ref.get()) o->transform.rotation = v[0];
                       }};
    return M().Start(obj, std::move(target), {start + degrees}, time, {start});
}

Tween Tweens::Alpha(GameObject* obj, float to, float time) {
    Ref<GameObject> ref(obj);
    TweenTarget target{[ref] {
                           auto* o = ref.get();
                           return std::vector<float>{o && readAlpha ? readAlpha(o) : 1.f};
                       },
                       [ref](const std::vector<float>& v) {
                           if (auto* o = ref.get(); o && writeAlpha) writeAlpha(o, v[0]);
                       }};
    return M().Start(obj, std::move(target), {to}, time);
}

Tween Tweens::Value(GameObject* owner, float from, float to, float time,
                    std::function<void(float)> apply) {
    TweenTarget target{nullptr, [apply = std::move(apply)](const std::vector<float>& v) {
                           if (apply) apply(v[0]);
                       }};
    return M().Start(owner, std::move(target), {to}, time, {from});
}

void Tweens::Cancel(int id, bool callComplete) { M().Cancel(id, callComplete); }
void Tweens::Cancel(GameObject* obj) { M().Cancel(obj); }
void Tweens::Pause(int id) { M().Pause(id); }
void Tweens::Resume(int id) { M().Resume(id); }
bool Tweens::IsTweening(int id) { return M().IsTweening(id); }
bool Tweens::IsTweening(GameObject* obj) { return M().IsTweening(obj); }

}  // namespace tw
