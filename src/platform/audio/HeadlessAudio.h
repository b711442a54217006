// The audio backend without sound: it keeps what was played last and works out from the
// clips' lengths what is still sounding, for tests and the state dump.
#pragma once

#include <deque>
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

    // The voices started last (the latest `kHistory`), in order, with the volume each started
    // at; and how many were started in all.
    static constexpr size_t kHistory = 256;
    const std::deque<Voice>& Played() const { return played_; }
    size_t playedCount() const { return playedCount_; }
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
    std::deque<Voice> played_;
    size_t playedCount_ = 0;
    std::vector<Live> live_;
    int nextId_ = 1;
};

}  // namespace tw
