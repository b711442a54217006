// The instruments the sounds and music are played on. Every voice is additive or filtered
// noise, shaped by smooth envelopes, so nothing clicks and nothing is harsh.
#pragma once

#include <cstdint>
#include <vector>

#include "Signal.h"

namespace tw::sound {

// A struck bell by frequency modulation; `ratio` 3.5 rings like a bell, 1.4 like glass.
Signal Bell(float freq, float seconds, float ratio = 3.5f, float brightness = 1.0f);
// A wooden bar: a sine with a quieter fourth harmonic, quickly damped.
Signal Marimba(float freq, float seconds);
// A plucked string: harmonics that die faster the higher they are.
Signal Pluck(float freq, float seconds, float brightness = 1.0f);
// Soft sustained chord tones, detuned a little, with slow attack and release.
Signal Pad(const std::vector<float>& freqs, float seconds, float attack = 0.4f,
           float release = 0.8f);
// A round bass note.
Signal Bass(float freq, float seconds);
// A mellow brass note whose brightness swells in at the start.
Signal Brass(float freq, float seconds, float vibrato = 0.0f);
// A square-ish tone with only a few harmonics.
Signal SoftSquare(float freq, float seconds, float decay);
// A pitch that glides from `fromHz` to `toHz`, bell-like.
Signal Glide(float fromHz, float toHz, float seconds);
// Noise swept through a band-pass filter from `fromHz` to `toHz`.
Signal Whoosh(float fromHz, float toHz, float seconds, uint64_t seed, float resonance = 0.5f);
// A short tick: a damped high sine with a breath of noise.
Signal Tick(float freq, float seconds, uint64_t seed);
// A soft closed hi-hat.
Signal Hat(float seconds, uint64_t seed);
// A low drum: a sine falling in pitch.
Signal Thump(float freq, float seconds);

}  // namespace tw::sound
