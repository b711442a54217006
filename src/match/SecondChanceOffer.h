// The second chance after a wrong answer: the free one of the first match and the one a
// rewarded advert buys, with the clock held while it is offered and the ladder told when it is
// declined.
#pragma once

#include "match/MatchState.h"

class gamemanagermain;

class SecondChanceOffer {
public:
    SecondChanceOffer(gamemanagermain& owner, MatchState& state) : owner_(owner), state_(state) {}
    SecondChanceOffer(const SecondChanceOffer&) = delete;
    SecondChanceOffer& operator=(const SecondChanceOffer&) = delete;

    // Shows the free chance's panel or the advert's offer for the answer `button`, and holds
    // the clock; nothing for SecondChance::None.
    void Offer(SecondChance chance, int button);
    // The advert's offer, about the answer `button`.
    void TryAgainPanelActive(int button);
    // The offer taken: the rewarded advert is asked for.
    void TryAgainWatch();
    // The advert paid: the question goes on from the seconds left.
    void TryAgainRewardEarned();
    // The offer declined, or the advert closed without its reward: the answer is wrong after
    // all.
    void OnTryAgainNoThanks();
    // The free chance of the first match taken.
    void OnTryAgainButtonClicked();
    // The answer the pending offer is about.
    int button() const { return button_; }

private:
    gamemanagermain& owner_;
    MatchState& state_;
    int button_ = 0;
};
