/*
 * Timed interpolation of object properties, advanced once per `Step`. `Start` files an entry and
 * hands back an id-based handle, whose setters look the entry up again by id and then adjust it.
 * `Step` turns elapsed time into an eased fraction, mixes `from` and `to`, and writes the result
 * to the owner. Ending a tween only flags its entry; flagged entries are removed at the end of
 * `Step`, so the list keeps its shape while callbacks run. The `Tweens` functions forward to the
 * manager of the current world, so a world must exist before they are called.
 */
#include "platform/engine/Tween.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace tw {

constexpr double kTimeEpsilon = 1e-6;

std::function<float(GameObject*)> Tweens::readAlpha;
std::function<void(GameObject*, float)> Tweens::writeAlpha;

// --- builder ----------------------------------------------------------------------------

#define TW_WITH_ENTRY(body)                 \
    if (manager_)                           \
        if (auto* e = manager_->Get(id_)) { \
            body;                           \
        }                                   \
    return *this

Tween& Tween::setEase(Ease ease) {
    TW_WITH_ENTRY(e->ease = ease);
}
Tween& Tween::setDelay(float seconds) {
    TW_WITH_ENTRY(e->delay = std::max(0.f, seconds));
}
Tween& Tween::setLoopCount(int count) {
    // Zero counts as one run and any negative number as endless.
    TW_WITH_ENTRY(e->loops = count < 0 ? -1 : std::max(1, count); e->pingPong = false);
}
Tween& Tween::setLoopPingPong(int count) {
    // There and back takes two runs, so a count of 2 becomes 4 runs; a count of 0 still gives one
    // run, forwards only.
    TW_WITH_ENTRY(e->loops = count < 0 ? -1 : std::max(1, 2 * count); e->pingPong = true);
}
Tween& Tween::setOnComplete(std::function<void()> done) {
    TW_WITH_ENTRY(e->onComplete = std::move(done));
}
Tween& Tween::setOnUpdate(std::function<void(float)> update) {
    TW_WITH_ENTRY(e->onUpdate = std::move(update));
}
Tween& Tween::setIgnoreTimeScale(bool ignore) {
    TW_WITH_ENTRY(e->unscaled = ignore);
}

#undef TW_WITH_ENTRY

// --- manager ----------------------------------------------------------------------------

Tween TweenManager::Start(GameObject* owner, TweenProperty property, TweenValues to, float duration,
                          std::optional<TweenValues> from, std::function<void(float)> apply) {
    // The pointer from `Add` holds only until the next entry is added, so the entry is filled in
    // here and callers get the id instead.
    Entry* e = Add();
    e->id = nextId_++;
    e->owner = owner;
    e->property = property;
    e->apply = std::move(apply);
    // A tween needs an object: without one it has nothing to belong to and ends at once.
    e->cancelled = owner == nullptr;
    e->to = to;
    e->duration = std::max(0.f, duration);
    if (from) {
        e->from = *from;
        e->fromSet = true;
    }
    return Tween(this, e->id);
}

TweenManager::Entry* TweenManager::Add() {
    // `Step` holds a reference into `tweens_` while callbacks run. Appending there could move the
    // entries, so tweens started meanwhile go to `joining_` and take their first step in the next
    // call.
    auto& list = stepping_ ? joining_ : tweens_;
    list.emplace_back();
    return &list.back();
}

// Cancelled entries may still sit in the lists until the next clean-up; they are passed over here,
// so an ended id behaves like an unknown one.
TweenManager::Entry* TweenManager::Get(int id) {
    for (auto* list : {&tweens_, &joining_})
        for (auto& e : *list)
            if (e.id == id && !e.cancelled)
                return &e;
    return nullptr;
}

const TweenManager::Entry* TweenManager::Get(int id) const {
    return const_cast<TweenManager*>(this)->Get(id);
}

void TweenManager::Step(double dt, double unscaledDt) {
    const size_t n = tweens_.size();
    std::vector<std::function<void()>> completions;
    stepping_ = true;
    for (size_t i = 0; i < n; ++i) {
        Entry& e = tweens_[i];
        if (e.cancelled || e.paused)
            continue;
        // Scaled tweens stand still while the scaled `dt` is zero; unscaled ones carry on.
        e.elapsed += e.unscaled ? unscaledDt : dt;
        if (e.elapsed + kTimeEpsilon < e.delay)
            continue;
        // The starting value is read only once the delay has passed, so changes made to the object
        // during the delay are respected. Later loops keep this first reading.
        if (!e.fromSet) {
            e.from = Read(e);
            e.fromSet = true;
        }
        double run = std::max(0.0, e.elapsed - e.delay);
        // Frame times add up with rounding: a run within a microsecond of the end is the end.
        float t = run + kTimeEpsilon >= e.duration ? 1.f : static_cast<float>(run / e.duration);
        // A backward run feeds 1 - t into the same curve, so it retraces the forward path: at t =
        // 0.25 it takes the eased value for 0.75.
        float u = e.backwards ? 1 - t : t;
        float k = e.ease == Ease::Linear ? u : Evaluate(e.ease, u);
        TweenValues v;
        v.n = e.to.n;
        for (int j = 0; j < v.n; ++j) {
            float a = j < e.from.n ? e.from.v[j] : 0.f;
            v.v[j] = a + (e.to.v[j] - a) * k;
        }
        // The object is written before `onUpdate` runs, so the callback sees the new state.
        Write(e, v);
        if (e.onUpdate && v.n > 0)
            e.onUpdate(v.v[0]);
        if (t < 1)
            continue;
        if (e.loops == -1 || e.loops > 1) {
            if (e.loops > 1)
                --e.loops;
            if (e.pingPong)
                e.backwards = !e.backwards;
            // Time beyond the end is carried into the next run, and the delay is not waited out
            // again. With no delay and a duration of 0.5, a run of 0.52 leaves 0.02 for the next.
            // At most one run ends per step, and the end value is written before the restart.
            e.elapsed = e.delay + std::max(0.0, run - e.duration);
            continue;
        }
        // Flagging the entry makes `Get` miss it from here on; the callback is moved out because
        // the entry is erased before it is called.
        e.cancelled = true;
        if (e.onComplete)
            completions.push_back(std::move(e.onComplete));
    }
    // Completions run last, when the lists are merged and stepping is over. A tween started from
    // one therefore goes straight into `tweens_`.
    stepping_ = false;
    std::erase_if(tweens_, [](const Entry& e) { return e.cancelled; });
    for (auto& e : joining_)
        tweens_.push_back(std::move(e));
    joining_.clear();
    for (auto& done : completions)
        done();
}

void TweenManager::Cancel(int id, bool callComplete) {
    if (auto* e = Get(id)) {
        e->cancelled = true;
        if (callComplete && e->onComplete) {
            // The callback is moved to a local before the call, since it may start tweens and so
            // move the entry it came from.
            auto done = std::move(e->onComplete);
            done();
        }
    }
}

void TweenManager::Cancel(GameObject* owner) {
    for (auto* list : {&tweens_, &joining_})
        for (auto& e : *list)
            if (e.owner == owner)
                e.cancelled = true;
}

// Owners are passed to the predicate as pointers and not dereferenced here. `onComplete` is not
// called for the tweens ended this way.
void TweenManager::Forget(const std::function<bool(GameObject*)>& destroyed) {
    for (auto* list : {&tweens_, &joining_})
        for (auto& e : *list)
            if (!e.cancelled && destroyed(e.owner))
                e.cancelled = true;
}

TweenValues TweenManager::Read(const Entry& e) {
    const RectTransform& t = e.owner->transform;
    switch (e.property) {
        case TweenProperty::LocalPosition:
            return {t.anchoredPosition.x, t.anchoredPosition.y, t.anchoredPosition.z};
        case TweenProperty::LocalX:
            return {t.anchoredPosition.x};
        case TweenProperty::LocalY:
            return {t.anchoredPosition.y};
        case TweenProperty::WorldPosition: {
            Vec3 p = Layout::WorldPosition(e.owner);
            return {p.x, p.y, p.z};
        }
        case TweenProperty::Scale:
            return {t.localScale.x, t.localScale.y, t.localScale.z};
        case TweenProperty::Rotation:
            return {t.rotation};
        case TweenProperty::RotationX:
            return {t.rotationX};
        case TweenProperty::Alpha:
            // With no reader installed the object counts as fully opaque.
            return {Tweens::readAlpha ? Tweens::readAlpha(e.owner) : 1.f};
        case TweenProperty::Value:
            return {0};
    }
    return {};
}

void TweenManager::Write(const Entry& e, const TweenValues& v) {
    RectTransform& t = e.owner->transform;
    switch (e.property) {
        case TweenProperty::LocalPosition:
            t.anchoredPosition = {v[0], v[1], v[2]};
            break;
        case TweenProperty::LocalX:
            // Only one coordinate is written, so an X tween and a Y tween can run on the same
            // object together without undoing each other.
            t.anchoredPosition.x = v[0];
            break;
        case TweenProperty::LocalY:
            t.anchoredPosition.y = v[0];
            break;
        case TweenProperty::WorldPosition:
            Layout::SetWorldPosition(e.owner, {v[0], v[1], v[2]});
            break;
        case TweenProperty::Scale:
            t.localScale = {v[0], v[1], v[2]};
            break;
        case TweenProperty::Rotation:
            t.rotation = v[0];
            break;
        case TweenProperty::RotationX:
            t.rotationX = v[0];
            break;
        case TweenProperty::Alpha:
            if (Tweens::writeAlpha)
                Tweens::writeAlpha(e.owner, v[0]);
            break;
        case TweenProperty::Value:
            if (e.apply)
                e.apply(v[0]);
            break;
    }
}

void TweenManager::Pause(int id) {
    if (auto* e = Get(id))
        e->paused = true;
}

void TweenManager::Resume(int id) {
    if (auto* e = Get(id))
        e->paused = false;
}

bool TweenManager::IsTweening(int id) const {
    return Get(id) != nullptr;
}

bool TweenManager::IsTweening(GameObject* owner) const {
    for (auto* list : {&tweens_, &joining_})
        for (auto& e : *list)
            if (!e.cancelled && e.owner == owner)
                return true;
    return false;
}

// --- the current world's tweens ---------------------------------------------------------

namespace {

TweenManager& M() {
    return World::Current().tweens();
}

}  // namespace

Tween Tweens::MoveLocal(GameObject* obj, Vec3 to, float time) {
    return M().Start(obj, TweenProperty::LocalPosition, {to.x, to.y, to.z}, time);
}

Tween Tweens::MoveLocalX(GameObject* obj, float to, float time) {
    return M().Start(obj, TweenProperty::LocalX, {to}, time);
}

Tween Tweens::MoveLocalY(GameObject* obj, float to, float time) {
    return M().Start(obj, TweenProperty::LocalY, {to}, time);
}

Tween Tweens::Move(GameObject* obj, Vec3 to, float time) {
    return M().Start(obj, TweenProperty::WorldPosition, {to.x, to.y, to.z}, time);
}

Tween Tweens::Scale(GameObject* obj, Vec3 to, float time) {
    return M().Start(obj, TweenProperty::Scale, {to.x, to.y, to.z}, time);
}

Tween Tweens::RotateZ(GameObject* obj, float to, float time) {
    return M().Start(obj, TweenProperty::Rotation, {to}, time);
}

Tween Tweens::RotateX(GameObject* obj, float to, float time) {
    return M().Start(obj, TweenProperty::RotationX, {to}, time);
}

Tween Tweens::RotateAround(GameObject* obj, float degrees, float time) {
    // The angle is captured at the call and passed as `from`, so a delay does not shift the turn:
    // 30 degrees turned by 90 ends at 120. A null object uses 0 as a placeholder, and `Start` then
    // ends the tween at once.
    float start = obj ? obj->transform.rotation : 0.f;
    return M().Start(obj, TweenProperty::Rotation, {start + degrees}, time, TweenValues{start});
}

Tween Tweens::Alpha(GameObject* obj, float to, float time) {
    return M().Start(obj, TweenProperty::Alpha, {to}, time);
}

Tween Tweens::Value(GameObject* owner, float from, float to, float time,
                    std::function<void(float)> apply) {
    return M().Start(owner, TweenProperty::Value, {to}, time, TweenValues{from}, std::move(apply));
}

void Tweens::Cancel(int id, bool callComplete) {
    M().Cancel(id, callComplete);
}
void Tweens::Cancel(GameObject* obj) {
    M().Cancel(obj);
}
void Tweens::Pause(int id) {
    M().Pause(id);
}
void Tweens::Resume(int id) {
    M().Resume(id);
}
bool Tweens::IsTweening(int id) {
    return M().IsTweening(id);
}
bool Tweens::IsTweening(GameObject* obj) {
    return M().IsTweening(obj);
}

}  // namespace tw
