// A reward of fixed coins and gems, as the claim button and the hidden timer pay it.
#pragma once

namespace fixedreward {

// Adds the coins and gems to the wallet (nothing without one); an amount of 0 or less is left out.
void Pay(int coins, int gems);

}  // namespace fixedreward
