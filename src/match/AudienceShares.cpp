#include "match/AudienceShares.h"

#include "platform/engine/Random.h"

namespace audience {

Shares ClearVote(int A, int r1, int r2) {
    const int B = static_cast<int>(r1 * (100 - A) * 0.1);
    const int C = static_cast<int>((100 - A - B) * r2 * 0.1);
    return {A, B, C, 100 - A - B - C};
}

Shares SplitVote(int A, int m, int r) {
    const int x = static_cast<int>(r * (100 - 2 * A) * 0.1);
    const int y = 100 - 2 * A - x;
    switch (m) {
        case 0:
            return {A, A, x, y};
        case 1:
            return {A, y, A, x};
        default:
            return {A, x, y, A};
    }
}

Shares Draw() {
    if (tw::Random::Range(0, 4) != 0) {
        const int A = tw::Random::Range(70, 90);
        const int r1 = tw::Random::Range(1, 6);
        const int r2 = tw::Random::Range(2, 7);
        return ClearVote(A, r1, r2);
    }
    const int A = tw::Random::Range(35, 51);
    const int m = tw::Random::Range(0, 3);
    const int r = tw::Random::Range(1, 10);
    return SplitVote(A, m, r);
}

std::array<int, 4> InButtonOrder(const Shares& shares, int rightButton) {
    std::array<int, 4> out{};
    int wrong = 1;
    for (int i = 0; i < 4; ++i)
        out[i] = i == rightButton ? shares[0] : shares[wrong++];
    return out;
}

int Highlighted(const std::array<int, 4>& byButton) {
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (byButton[i] > byButton[best])
            best = i;
    for (int i = 0; i < 4; ++i)
        if (i != best && byButton[i] == byButton[best])
            return -1;
    return best;
}

}  // namespace audience
