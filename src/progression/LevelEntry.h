// The way into a match from the home screen until the level map carries it: on the program's
// first run the tutorial level opens at once, and the home screen's play control starts the
// level the profile has reached.
#pragma once

#include <string>

#include "platform/engine/World.h"

class LevelEntry : public tw::Component {
public:
    // Level 0 with the tutorial's level name, without a fee, as the level map's first run
    // starts it.
    void FirstTutorialLevel();
    // The last open level: one less than the number of open or bought level records (level 0
    // when there are none), within the levels there are.
    void PlayReachedLevel();
    int ReachedLevel() const;

protected:
    void Start() override;

private:
    void Play(int level, const std::string& name);
    int LevelCount() const;
    std::string LevelName(int level) const;
};
