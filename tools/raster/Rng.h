// A small seeded generator (SplitMix64) so generated pictures and sounds are the same on
// every run and every machine.
#pragma once

#include <cstdint>

namespace tw::raster {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float Unit() { return float(Next() >> 40) / float(1ull << 24); }
    // Uniform in [a, b).
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    // Uniform integer in [0, n).
    int Below(int n) { return int(Next() % uint64_t(n)); }

private:
    uint64_t state_;
};

}  // namespace tw::raster
