// The audio backend that plays through SDL_mixer: each voice on a mixer channel (looping ones,
// such as music, repeat on theirs), clips decoded once per file.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace tw::render {

class SdlAudio : public AudioBackend {
public:
    // Opens the audio device; nothing (and a debug line) when there is none.
    static std::shared_ptr<SdlAudio> Open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int Play(const PlayRequest& request) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;

private:
    SdlAudio() = default;
    Mix_Chunk* Chunk(const std::string& path);
    // The channel the voice still owns, or -1.
    int ChannelOf(int voice) const;

    std::map<std::string, Mix_Chunk*> chunks_;  // nothing for files that do not decode
    std::vector<int> owner_;                    // voice on each channel (0: none)
    std::map<int, int> channels_;               // voice -> channel
    int nextVoice_ = 1;
};

}  // namespace tw::render
