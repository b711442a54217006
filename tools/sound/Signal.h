// A mono sound as floating-point samples, and the ways sounds are mixed together.
#pragma once

#include <cmath>
#include <vector>

#include "raster/Maths.h"

namespace tw::sound {

inline constexpr int kRate = 44100;

// The frequency of MIDI note `note` (69 is the A at 440 Hz).
inline float Note(float note) {
    return 440.0f * raster::Pow(2.0f, (note - 69.0f) / 12.0f);
}
inline int SampleCount(float seconds) {
    return int(std::lround(seconds * kRate));
}

class Signal {
public:
    Signal() = default;
    explicit Signal(int length) : samples_(size_t(length), 0.0f) {}
    // Silence `seconds` long.
    static Signal Silence(float seconds) { return Signal(SampleCount(seconds)); }

    int Length() const { return int(samples_.size()); }
    float Seconds() const { return float(samples_.size()) / kRate; }
    float& operator[](int i) { return samples_[size_t(i)]; }
    float operator[](int i) const { return samples_[size_t(i)]; }
    const std::vector<float>& Samples() const { return samples_; }

    // Adds `other` times `gain` starting at `seconds`, growing this signal when needed.
    void Mix(const Signal& other, float seconds, float gain = 1.0f);
    // Adds `other` times `gain` starting at `seconds`, wrapping round the end: for loops.
    void MixWrapped(const Signal& other, float seconds, float gain = 1.0f);
    void Scale(float gain);
    float Peak() const;
    // Scales the signal so that its loudest sample is `peak`.
    void Normalise(float peak);
    // Fades the first and last `seconds` so the sound starts and ends at silence.
    void FadeEdges(float seconds);

private:
    std::vector<float> samples_;
};

}  // namespace tw::sound
