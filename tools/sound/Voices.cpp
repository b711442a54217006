#include "Voices.h"

#include <algorithm>

#include "raster/Maths.h"
#include "raster/Rng.h"

namespace tw::sound {
namespace {

using raster::Exp;
using raster::Pow;
using raster::Sin;

constexpr double kTwoPi = 6.283185307179586;

// A sine oscillator stepped by rotating a unit vector: only multiplications and additions
// per sample, in double precision so long notes keep their pitch and purity.
class Osc {
public:
    explicit Osc(double freq)
        : stepC_(raster::Cos(kTwoPi * freq / kRate)), stepS_(Sin(kTwoPi * freq / kRate)) {}
    // The current sample, then one step on.
    double Next() {
        const double out = s_;
        const double c = c_ * stepC_ - s_ * stepS_;
        s_ = s_ * stepC_ + c_ * stepS_;
        c_ = c;
        return out;
    }

private:
    double c_ = 1, s_ = 0;
    double stepC_, stepS_;
};

// Rises over `attack` seconds (a smooth S-curve), then decays with time constant `decay`
// (none when 0); the last 5 ms fade to zero so the note ends in silence.
class Envelope {
public:
    Envelope(float length, float attack, float decay)
        : length_(length),
          attack_(attack),
          factor_(decay > 0 ? Exp(-1.0 / (double(decay) * kRate)) : 1.0) {}
    float Next() {
        const float t = float(i_++) / kRate;
        const float rise = attack_ > 0 ? std::min(1.0f, t / attack_) : 1.0f;
        const float tail = std::clamp((length_ - t) / 0.005f, 0.0f, 1.0f);
        const double out = fall_ * double(rise * rise * (3 - 2 * rise) * tail);
        fall_ *= factor_;
        return float(out);
    }

private:
    float length_, attack_;
    double factor_, fall_ = 1;
    int i_ = 0;
};

// Sums harmonics k = 1..count of `freq` with amplitude amp(k) and decay constant decay(k).
template <typename Amp, typename Decay>
Signal Additive(float freq, float seconds, int count, float attack, Amp amp, Decay decay) {
    Signal out = Signal::Silence(seconds);
    for (int k = 1; k <= count; ++k) {
        const float f = freq * float(k);
        const float a = amp(k);
        if (f > kRate * 0.45f || a == 0)
            continue;
        Osc osc(f);
        Envelope env(seconds, attack, decay(k));
        for (int i = 0; i < out.Length(); ++i)
            out[i] += a * float(osc.Next()) * env.Next();
    }
    return out;
}

}  // namespace

Signal Bell(float freq, float seconds, float ratio, float brightness) {
    Signal out = Signal::Silence(seconds);
    const float decay = seconds * 0.35f;
    Osc modulator(freq * ratio);
    Envelope env(seconds, 0.002f, decay);
    const double index = brightness * 2.2;
    const double indexFall = Exp(-1.0 / (decay * 0.5 * kRate));
    double depth = index;
    for (int i = 0; i < out.Length(); ++i) {
        const double phase = kTwoPi * freq * double(i) / kRate;
        out[i] = float(Sin(phase + modulator.Next() * depth)) * env.Next();
        depth *= indexFall;
    }
    return out;
}

Signal Marimba(float freq, float seconds) {
    return Additive(
        freq, seconds, 4, 0.001f, [](int k) { return k == 1   ? 1.0f
                                                     : k == 4 ? 0.25f
                                                              : 0.0f; },
        [&](int k) { return seconds * (k == 1 ? 0.3f : 0.08f); });
}

Signal Pluck(float freq, float seconds, float brightness) {
    return Additive(
        freq, seconds, 10, 0.003f,
        [&](int k) { return Pow(float(k), -1.3f) * (k == 1 ? 1.0f : brightness); },
        [&](int k) { return seconds * 0.45f / (1.0f + 0.7f * float(k - 1)); });
}

Signal Pad(const std::vector<float>& freqs, float seconds, float attack, float release) {
    Signal out = Signal::Silence(seconds);
    for (float base : freqs)
        for (float detune : {-0.004f, 0.0f, 0.004f}) {
            // A soft triangle: odd harmonics falling as 1/k^2.
            const float f = base * (1 + detune);
            Osc h1(f), h3(f * 3), h5(f * 5);
            for (int i = 0; i < out.Length(); ++i) {
                const float t = float(i) / kRate;
                const float rise = std::min(1.0f, t / attack);
                const float fall = std::clamp((seconds - t) / release, 0.0f, 1.0f);
                const double s = h1.Next() - h3.Next() / 9 + h5.Next() / 25;
                out[i] += float(s) * rise * rise * fall * fall / 3;
            }
        }
    return out;
}

Signal Bass(float freq, float seconds) {
    return Additive(
        freq, seconds, 3, 0.008f, [](int k) { return k == 1   ? 1.0f
                                                     : k == 2 ? 0.3f
                                                              : 0.1f; },
        [&](int) { return seconds * 0.6f; });
}

Signal Brass(float freq, float seconds, float vibrato) {
    Signal out = Signal::Silence(seconds);
    Osc wobble(5.5);
    Envelope env(seconds, 0.03f, 0);
    int harmonics = 1;
    while (harmonics < 10 && freq * float(harmonics + 1) < kRate * 0.45f)
        ++harmonics;
    double phase = 0;
    for (int i = 0; i < out.Length(); ++i) {
        const float t = float(i) / kRate;
        const float swell = 1 - Exp(-t / 0.06f);
        const float bright = 1.5f + 4.0f * swell * Exp(-t / 0.5f) + 1.5f * swell;
        const double bend = 1 + vibrato * wobble.Next() * std::min(1.0f, t / 0.3f);
        phase += kTwoPi * freq * bend / kRate;
        // Harmonic k has amplitude e^(-k / bright) / k; sin(k x) follows from the two before it.
        const double fall = Exp(-1.0 / bright), twoCos = 2 * raster::Cos(phase);
        double previous = 0, current = Sin(phase), gain = fall, sum = 0;
        for (int k = 1; k <= harmonics; ++k) {
            sum += gain / k * current;
            const double next = twoCos * current - previous;
            previous = current;
            current = next;
            gain *= fall;
        }
        out[i] = float(sum) * env.Next() * std::clamp((seconds - t) / 0.12f, 0.0f, 1.0f);
    }
    return out;
}

Signal SoftSquare(float freq, float seconds, float decay) {
    return Additive(
        freq, seconds, 7, 0.003f, [](int k) { return k % 2 ? 1.0f / float(k) : 0.0f; },
        [&](int k) { return decay / (1.0f + 0.3f * float(k - 1)); });
}

Signal Glide(float fromHz, float toHz, float seconds) {
    Signal out = Signal::Silence(seconds);
    Envelope env(seconds, 0.003f, seconds * 0.5f);
    double phase = 0;
    for (int i = 0; i < out.Length(); ++i) {
        const float t = float(i) / kRate;
        const double f = fromHz * Pow(double(toHz) / fromHz, double(t / seconds));
        phase += kTwoPi * f / kRate;
        const double mod = 0.8 * Sin(phase * 2) * Exp(-double(t) / 0.05);
        out[i] = float(Sin(phase + mod)) * env.Next();
    }
    return out;
}

Signal Whoosh(float fromHz, float toHz, float seconds, uint64_t seed, float resonance) {
    Signal out = Signal::Silence(seconds);
    raster::Rng rng(seed);
    float low = 0, band = 0;
    for (int i = 0; i < out.Length(); ++i) {
        const float u = float(i) / kRate / seconds;
        const float fc = fromHz * Pow(toHz / fromHz, u);
        const float f = 2 * Sin(3.14159265f * fc / kRate);
        const float x = rng.Range(-1, 1);
        low += f * band;
        const float high = x - low - resonance * band;
        band += f * high;
        // Swell in and out: a smooth hump over the whole sweep.
        const float hump = Sin(3.14159265f * std::min(1.0f, u * 1.15f));
        out[i] = band * hump * hump;
    }
    return out;
}

Signal Tick(float freq, float seconds, uint64_t seed) {
    Signal out = Signal::Silence(seconds);
    raster::Rng rng(seed);
    Envelope env(seconds, 0.0005f, seconds * 0.25f);
    float lp = 0;
    double phase = 0;
    for (int i = 0; i < out.Length(); ++i) {
        const float t = float(i) / kRate;
        phase += kTwoPi * freq * (1 + 0.4 * Exp(-double(t) / 0.004)) / kRate;
        const float noise = rng.Range(-1, 1);
        lp += 0.3f * (noise - lp);
        out[i] = (float(Sin(phase)) * 0.8f + (noise - lp) * 0.5f * Exp(-t / 0.002f)) * env.Next();
    }
    return out;
}

Signal Hat(float seconds, uint64_t seed) {
    Signal out = Signal::Silence(seconds);
    raster::Rng rng(seed);
    Envelope env(seconds, 0.001f, seconds * 0.2f);
    float lp = 0;
    for (int i = 0; i < out.Length(); ++i) {
        const float noise = rng.Range(-1, 1);
        lp += 0.5f * (noise - lp);
        out[i] = (noise - lp) * env.Next();
    }
    return out;
}

Signal Thump(float freq, float seconds) {
    Signal out = Signal::Silence(seconds);
    Envelope env(seconds, 0.002f, seconds * 0.3f);
    double phase = 0;
    for (int i = 0; i < out.Length(); ++i) {
        const double t = double(i) / kRate;
        phase += kTwoPi * freq * (1 + 1.5 * Exp(-t / 0.03)) / kRate;
        out[i] = float(Sin(phase)) * env.Next();
    }
    return out;
}

}  // namespace tw::sound
