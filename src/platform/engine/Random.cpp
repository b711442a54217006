#include "platform/engine/Random.h"

#include <deque>

namespace tw {
namespace {

// splitmix64 seeding into xoshiro256**: small, fast and the same on every platform.
struct Generator {
    uint64_t s[4];
    void Seed(uint64_t seed) {
        for (auto& v : s) {
            seed += 0x9e3779b97f4a7c15ULL;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            v = z ^ (z >> 31);
        }
    }
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Next() {
        uint64_t result = Rotl(s[1] * 5, 7) * 9;
        uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

struct RandomState {
    Generator gen;
    std::deque<double> feed;
    RandomState() { gen.Seed(0x5eed); }
};

RandomState& State() {
    static RandomState state;
    return state;
}

bool TakeFed(double& out) {
    auto& f = State().feed;
    if (f.empty())
        return false;
    out = f.front();
    f.pop_front();
    return true;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    State().gen.Seed(seed);
}

int Random::Range(int a, int b) {
    double fed;
    if (TakeFed(fed))
        return static_cast<int>(fed);
    if (b <= a)
        return a;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Rejection sampling keeps the draw uniform.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = State().gen.Next();
    } while (r >= limit);
    return static_cast<int>(a + static_cast<int64_t>(r % span));
}

float Random::value() {
    double fed;
    if (TakeFed(fed))
        return static_cast<float>(fed);
    // 24 random bits over 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(State().gen.Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) {
    double fed;
    if (TakeFed(fed))
        return static_cast<float>(fed);
    return a + (b - a) * value();
}

void Random::Feed(std::initializer_list<double> values) {
    for (double v : values)
        State().feed.push_back(v);
}

void Random::ClearFeed() {
    State().feed.clear();
}

}  // namespace tw
