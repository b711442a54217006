// Tweens: timed changes of an object's position, scale, rotation, opacity or of a plain value,
// on normalised time with an ease curve. Every tween belongs to an object and ends quietly
// when that object is destroyed.
//
//   Tweens::Scale(panel, {1, 1, 1}, 0.3f).setEase(Ease::OutBack).setOnComplete([] { ... });
#pragma once

#include <functional>
#include <memory>
#include <optional>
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

// Up to three animated numbers (a position, a scale, an angle, an opacity, a value).
struct TweenValues {
    float v[3] = {0, 0, 0};
    int n = 0;
    TweenValues() = default;
    TweenValues(std::initializer_list<float> values) {
        for (float x : values)
            if (n < 3)
                v[n++] = x;
    }
    float operator[](int i) const { return v[i]; }
};

// What a tween animates.
enum class TweenProperty {
    LocalPosition,
    LocalX,
    LocalY,
    WorldPosition,
    Scale,
    Rotation,
    RotationX,
    Alpha,
    Value
};

class TweenManager {
public:
    // `apply` receives the value of a Value tween; `from` is read when the tween begins unless
    // given.
    Tween Start(GameObject* owner, TweenProperty property, TweenValues to, float duration,
                std::optional<TweenValues> from = std::nullopt,
                std::function<void(float)> apply = nullptr);
    void Step(double dt, double unscaledDt);

    void Cancel(int id, bool callComplete = false);
    void Cancel(GameObject* owner);
    // The world tells the tweens which objects it has destroyed: their tweens end quietly.
    void Forget(const std::function<bool(GameObject*)>& destroyed);
    void Pause(int id);
    void Resume(int id);
    bool IsTweening(int id) const;
    bool IsTweening(GameObject* owner) const;
    size_t Count() const { return tweens_.size() + joining_.size(); }

private:
    friend class Tween;
    struct Entry {
        int id = 0;
        GameObject* owner = nullptr;
        TweenProperty property = TweenProperty::Value;
        TweenValues from, to;
        bool fromSet = false;
        double duration = 0, delay = 0, elapsed = 0;
        Ease ease = Ease::Linear;
        int loops = 1;  // remaining runs; -1 for ever
        bool pingPong = false, backwards = false, paused = false, unscaled = false;
        bool cancelled = false;
        std::function<void(float)> apply;
        std::function<void()> onComplete;
        std::function<void(float)> onUpdate;
    };
    Entry* Get(int id);
    const Entry* Get(int id) const;
    static TweenValues Read(const Entry& e);
    static void Write(const Entry& e, const TweenValues& v);

    Entry* Add();

    // Entries sit side by side; tweens started while stepping wait in `joining_`.
    std::vector<Entry> tweens_;
    std::vector<Entry> joining_;
    bool stepping_ = false;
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
    // Turns about the horizontal axis to `to` degrees (as a card turns over).
    static Tween RotateX(GameObject* obj, float to, float time);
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
