#include "Music.h"

#include <vector>

#include "Voices.h"

namespace tw::sound {
namespace {

struct Chord {
    float root;                // bass note
    std::vector<float> tones;  // three chord tones around middle C
};

// A loop being written: a circle of `bars` bars, with a dry part and an echoed part.
class Loop {
public:
    Loop(float bpm, int bars)
        : beat_(60.0f / bpm), dry_(SampleCount(beat_ * 4 * float(bars))), wet_(dry_.Length()) {}

    float Beat() const { return beat_; }
    void Dry(const Signal& s, float beats, float gain) { dry_.MixWrapped(s, beats * beat_, gain); }
    void Wet(const Signal& s, float beats, float gain) { wet_.MixWrapped(s, beats * beat_, gain); }

    // The dry part plus the echoed part (a feedback delay that also wraps round the loop, run
    // until the repeats from the end have settled into the start), scaled to `peak`.
    Signal Finish(float delayBeats, float feedback, float peak) {
        const int n = wet_.Length();
        const int d = SampleCount(delayBeats * beat_);
        Signal echoed = wet_;
        for (int pass = 0; pass < 6; ++pass)
            for (int i = 0; i < n; ++i)
                echoed[i] = wet_[i] + feedback * echoed[((i - d) % n + n) % n];
        Signal out = dry_;
        out.MixWrapped(echoed, 0, 0.8f);
        out.Normalise(peak);
        return out;
    }

private:
    float beat_;
    Signal dry_, wet_;
};

}  // namespace

Signal HomeMusic() {
    const Chord C{48, {60, 64, 67}}, Am{45, {57, 60, 64}}, F{41, {57, 60, 65}}, G{43, {55, 59, 62}},
        Em{40, {55, 59, 64}}, Dm{38, {57, 62, 65}};
    const std::vector<Chord> bars{C, Am, F, G, C, Em, F, G, Am, F, Dm, G};
    Loop loop(90, int(bars.size()));
    const float barSeconds = loop.Beat() * 4;
    const int pattern[] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (size_t b = 0; b < bars.size(); ++b) {
        const Chord& c = bars[b];
        const float at = float(b) * 4;
        std::vector<float> pad;
        for (float t : c.tones)
            pad.push_back(Note(t));
        loop.Dry(Pad(pad, barSeconds + 0.7f, 0.5f, 0.9f), at, 0.22f);
        loop.Dry(Bass(Note(c.root), loop.Beat() * 1.6f), at, 0.5f);
        loop.Dry(Bass(Note(c.root), loop.Beat() * 1.6f), at + 2, 0.4f);
        for (int e = 0; e < 8; ++e)
            loop.Wet(Pluck(Note(c.tones[size_t(pattern[e])] + 12), 0.9f, 0.7f),
                     at + 0.5f * float(e), e % 2 ? 0.14f : 0.2f);
        for (int e = 0; e < 8; ++e)
            loop.Dry(Hat(0.05f, 100 + b * 8 + e), at + 0.5f * float(e), 0.025f);
    }
    // A bell tune over the second and third lines, in beats from the start of the loop.
    struct Tone {
        float beat, note, length;
    };
    const Tone tune[] = {{16, 76, 2}, {18, 79, 2}, {20, 81, 3}, {24, 79, 2},
                         {26, 76, 2}, {28, 74, 4}, {32, 72, 2}, {34, 76, 2},
                         {36, 77, 3}, {40, 74, 2}, {42, 72, 2}, {44, 71, 4}};
    for (const Tone& t : tune)
        loop.Wet(Bell(Note(t.note), t.length * loop.Beat() + 0.6f, 3.5f, 0.35f), t.beat, 0.2f);
    return loop.Finish(0.75f, 0.3f, 0.4f);
}

Signal MatchMusic() {
    const Chord Am{45, {57, 60, 64}}, F{41, {57, 60, 65}}, C{48, {55, 60, 64}}, G{43, {55, 59, 62}},
        Dm{38, {57, 62, 65}}, E{40, {56, 59, 64}};
    const std::vector<Chord> bars{Am, Am, F, F, C, C, G, G, Am, Am, F, F, Dm, Dm, E, E};
    Loop loop(120, int(bars.size()));
    const float barSeconds = loop.Beat() * 4;
    for (size_t b = 0; b < bars.size(); ++b) {
        const Chord& c = bars[b];
        const float at = float(b) * 4;
        if (b % 2 == 0) {
            std::vector<float> pad;
            for (float t : c.tones)
                pad.push_back(Note(t));
            loop.Dry(Pad(pad, barSeconds * 2 + 0.5f, 0.8f, 0.8f), at, 0.18f);
        }
        // The pulse: eighth notes on the root, the octave on the off-beats.
        for (int e = 0; e < 8; ++e)
            loop.Dry(Bass(Note(c.root + (e % 2 ? 12.0f : 0.0f)), loop.Beat() * 0.45f),
                     at + 0.5f * float(e), e % 2 ? 0.22f : 0.3f);
        for (int q = 0; q < 4; ++q) {
            loop.Dry(Tick(3200, 0.03f, 200 + b * 4 + q), at + float(q), 0.06f);
            loop.Dry(Hat(0.06f, 300 + b * 4 + q), at + float(q) + 0.5f, 0.05f);
        }
        loop.Dry(Thump(55, 0.35f), at, 0.35f);
        loop.Dry(Thump(55, 0.35f), at + 2, 0.25f);
    }
    // A suspense motif every two bars, a step higher on the second line.
    for (int phrase = 0; phrase < 8; ++phrase) {
        const float at = float(phrase) * 8;
        const float lift = phrase >= 4 ? 2.0f : 0.0f;
        const float top = phrase % 2 ? 74.0f : 76.0f;
        loop.Wet(Bell(Note(top + lift), 0.9f, 3.5f, 0.4f), at, 0.16f);
        loop.Wet(Bell(Note(top - 4 + lift), 0.9f, 3.5f, 0.4f), at + 1.5f, 0.12f);
        loop.Wet(Bell(Note(top - 2 + lift), 1.2f, 3.5f, 0.4f), at + 3, 0.13f);
    }
    return loop.Finish(0.75f, 0.28f, 0.4f);
}

}  // namespace tw::sound
