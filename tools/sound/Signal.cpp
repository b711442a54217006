#include "Signal.h"

#include <algorithm>

namespace tw::sound {

void Signal::Mix(const Signal& other, float seconds, float gain) {
    const int start = SampleCount(seconds);
    if (start + other.Length() > Length())
        samples_.resize(size_t(start + other.Length()), 0.0f);
    for (int i = 0; i < other.Length(); ++i)
        samples_[size_t(start + i)] += other[i] * gain;
}

void Signal::MixWrapped(const Signal& other, float seconds, float gain) {
    const int n = Length();
    const int start = ((SampleCount(seconds) % n) + n) % n;
    for (int i = 0; i < other.Length(); ++i)
        samples_[size_t((start + i) % n)] += other[i] * gain;
}

void Signal::Scale(float gain) {
    for (float& s : samples_)
        s *= gain;
}

float Signal::Peak() const {
    float peak = 0;
    for (float s : samples_)
        peak = std::max(peak, std::abs(s));
    return peak;
}

void Signal::Normalise(float peak) {
    const float current = Peak();
    if (current > 0)
        Scale(peak / current);
}

void Signal::FadeEdges(float seconds) {
    const int n = std::min(SampleCount(seconds), Length() / 2);
    for (int i = 0; i < n; ++i) {
        const float g = float(i) / float(n);
        samples_[size_t(i)] *= g;
        samples_[samples_.size() - 1 - size_t(i)] *= g;
    }
}

}  // namespace tw::sound
