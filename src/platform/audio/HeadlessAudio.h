// The audio backend without sound: it keeps what was played and works out from the clips'
// lengths what is still sounding, for tests and the state dump.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace tw {

class HeadlessAudio : public AudioBackend {
public:
    struct Voice {
        int id = 0;
        double started = 0;  // seconds of real time
        std::string source, clip;
        float volume = 1;
        bool loop = false, oneShot = false;
    };

    // `now` gives the time in seconds; by default the current world's real (unscaled)
    // time, or 0 without a world.
    explicit HeadlessAudio(std::function<double()> now = {});

    int Play(const PlayRequest& request) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;

    // Every voice started, in order, with the volume it started at.
    const std::vector<Voice>& Played() const { return played_; }
    // The voices sounding now, with their present volumes.
    std::vector<Voice> Sounding() const;
    void Clear();
    // For the state dump: {"sounding": [...], "played": n, "recent": [the last 50 started]}.
    std::string StateJson() const;

private:
    struct Live {
        Voice voice;
        float length = 0;
    };
    bool Sounds(const Live& live) const;

    std::function<double()> now_;
    std::vector<Voice> played_;
    std::vector<Live> live_;
    int nextId_ = 1;
};

}  // namespace tw
