// Shuffles a list in place with the engine's random generator.
#pragma once

#include <utility>

#include "platform/engine/Random.h"

struct IListExtensions {
    // For i from 0 to n - 2, swaps element i with one drawn from i to n - 1.
    template <class List>
    static void Shuffle(List& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n - 1; ++i) {
            int j = tw::Random::Range(i, n);
            using std::swap;
            swap(list[i], list[j]);
        }
    }
};
