// The one seedable random generator. Range(int a, int b) excludes b; Range(float a, float b)
// includes both bounds. Tests may feed a fixed sequence that the next draws return verbatim.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace tw {

class Random {
public:
    static void InitState(uint64_t seed);
    // Uniform integer in [a, b); returns a when b <= a.
    static int Range(int a, int b);
    // Uniform float in [a, b].
    static float Range(float a, float b);
    // Uniform float in [0, 1].
    static float value();

    // The next draws return these values in order (converted to int for integer draws),
    // before the generator is used again.
    static void Feed(std::initializer_list<double> values);
    static void ClearFeed();
};

}  // namespace tw
