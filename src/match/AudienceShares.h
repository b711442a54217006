// The imaginary audience's vote: the shares in percent of a clear vote (the right answer far
// ahead) and of a split vote (two answers level), and which answer the screen highlights.
#pragma once

#include <array>

namespace audience {

// Shares in the order right answer, then the wrong ones: {A, B, C, D}.
using Shares = std::array<int, 4>;

// A from 70 to 89, r1 from 1 to 5, r2 from 2 to 6.
Shares ClearVote(int A, int r1, int r2);
// A from 35 to 50, m from 0 to 2 (which wrong answer ties with the right one), r from 1 to 9.
Shares SplitVote(int A, int m, int r);
// A clear vote three times in four, else a split one, with uniform draws.
Shares Draw();
// The shares in button order: the right button takes A, the others B, C and D in order.
std::array<int, 4> InButtonOrder(const Shares& shares, int rightButton);
// The button with the strictly largest share; -1 when two share the top.
int Highlighted(const std::array<int, 4>& byButton);

}  // namespace audience
