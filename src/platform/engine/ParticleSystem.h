// A particle effect as the game drives it: played, stopped and asked whether it still plays.
// The front-end draws the burst; headless it only keeps time.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tw {

class ParticleSystem : public Component {
public:
    float duration = 1.5f;  // seconds one burst lasts
    Color color = Color::White();
    int maxParticles = 40;

    // Starts a burst from the beginning, also while one plays.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds since the burst started; meaningful while it plays.
    float elapsed() const;
    // Bursts started since the effect was created.
    int playCount() const { return playCount_; }

private:
    double startedAt_ = -1;
    int playCount_ = 0;
};

}  // namespace tw
