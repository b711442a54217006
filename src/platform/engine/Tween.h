// Tweens: timed changes of an object's position, scale, rotation, opacity or of a plain value,
// on normalised time with an ease curve. Every tween belongs to an object and ends quietly
// when that object is destroyed.
//
//   Tweens::Scale(panel, {1, 1, 1}, 0.3f).setEase(Ease::OutBack).setOnComplete([] { ... });
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ease.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace tw {

class TweenManager;

// Builder and handle for one started tween; the id stays valid after the tween ends.
class Tween {
public:
    Tween() = default;
    Tween(TweenManager* m, int id) : manager_(m), id_(id) {}
    int id() const { return id_; }

    Tween& setEase(Ease e);
    Tween& setDelay(float seconds);
    // Repeats `count` times in all (-1: for ever), restarting from the start each time.
    Tween& setLoopCount(int count);
    // Goes there and back `count` times (-1: for ever).
    Tween& setLoopPingPong(int count);
    Tween& setOnComplete(std::function<void()> done);
    Tween& setOnUpdate(std::function<void(float)> update);
    // Runs on unscaled time.
    Tween& setIgnoreTimeScale(bool ignore = true);

private:
    TweenManager* manager_ = nullptr;
    int id_ = 0;
};

// How a tween reads and writes what it animates: a value from `from` to `to`.
struct TweenTarget {
    std::function<std::vector<float>()> read;           // start values, read when it begins
    std::function<void(const std::vector<float>&)> write;
};

class TweenManager {
public:
    Tween Start(GameObject* owner, TweenTarget target, std::vector<float> to, float duration,
                std::vector<float> from = {});
    void Step(double dt, double unscaledDt);

    void Cancel(int id, bool callComplete = false);
    void Cancel(GameObject* owner);
    void Pause(int id);
    void Resume(int id);
    bool IsTweening(int id) const;
    bool IsTweening(GameObject* owner) const;
    size_t Count() const { return tweens_.size(); }

private:
    friend class Tween;
    struct Entry {
        int id = 0;
        Ref<GameObject> owner;
        TweenTarget target;
        std::vector<float> from, to;
        bool fromSet = false;
        double duration = 0, delay = 0, elapsed = 0;
        Ease ease = Ease::Linear;
        int loops = 1;  // remaining runs; -1 for ever
        bool pingPong = false, backwards = false, paused = false, unscaled = false;
        bool cancelled = false;
        std::function<void()> onComplete;
        std::function<void(float)> onUpdate;
    };
    Entry* Get(int id);
    const Entry* Get(int id) const;

    std::vector<std::unique_ptr<Entry>> tweens_;
    int nextId_ = 1;
};

// The tween engine's operations on the current world, by what they animate.
struct Tweens {
    // Moves the object's anchored position.
    static Tween MoveLocal(GameObject* obj, Vec3 to, float time);
    static Tween MoveLocalX(GameObject* obj, float to, float time);
    static Tween MoveLocalY(GameObject* obj, float to, float time);
    // Moves the object's pivot to a design-space position.
    static Tween Move(GameObject* obj, Vec3 to, float time);
    static Tween Scale(GameObject* obj, Vec3 to, float time);
    // Turns about the forward axis by `degrees` (relative).
    static Tween RotateAround(GameObject* obj, float degrees, float time);
    static Tween RotateZ(GameObject* obj, float to, float time);
    // Fades the object's fade group, or else its image or text, to `alpha`.
    static Tween Alpha(GameObject* obj, float to, float time);
    static Tween Value(GameObject* owner, float from, float to, float time,
                       std::function<void(float)> apply);

    static void Cancel(int id, bool callComplete = false);
    static void Cancel(GameObject* obj);
    static void Pause(int id);
    static void Resume(int id);
    static bool IsTweening(int id);
    static bool IsTweening(GameObject* obj);

    // How Alpha reads and writes an object's opacity; installed by the interface layer.
    static std::function<float(GameObject*)> readAlpha;
    static std::function<void(GameObject*, float)> writeAlpha;
};

}  // namespace tw
