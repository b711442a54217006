// What plays the sounds of audio sources: voices started, re-levelled and stopped. Headless
// unless a real backend is installed.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace tw {

struct PlayRequest {
    AudioClipPtr clip;
    std::string source;  // path of the source's object, for the record
    float volume = 1;    // 0 to 1, the source's mute already applied
    bool loop = false;
    bool oneShot = false;  // an overlapping sound rather than the source's own clip
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts a voice at once; its id is never 0. 0 when the clip cannot be played.
    virtual int Play(const PlayRequest& request) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
    // Still sounding: not stopped, and looping or not yet at the end of its clip.
    virtual bool IsPlaying(int voice) const = 0;

    // The backend in use: a HeadlessAudio until one is set.
    static const std::shared_ptr<AudioBackend>& Current();
    // Installs a backend (nothing: a fresh HeadlessAudio) and returns the one it replaces.
    static std::shared_ptr<AudioBackend> Set(std::shared_ptr<AudioBackend> backend);
};

}  // namespace tw
