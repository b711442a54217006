#include "render/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"

namespace tw::render {
namespace {

constexpr int kChannels = 32;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

std::shared_ptr<SdlAudio> SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(std::string("No audio: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::Log(std::string("No audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    std::shared_ptr<SdlAudio> audio(new SdlAudio());
    audio->owner_.assign(Mix_AllocateChannels(kChannels), 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

Mix_Chunk* SdlAudio::Chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end())
        return it->second;
    // The file is closed here, not by the mixer: it would not close one it cannot decode.
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        chunk = Mix_LoadWAV_RW(file, 0);
        SDL_RWclose(file);
    }
    if (!chunk)
        Debug::LogWarning("Sound " + path + " not decoded: " + Mix_GetError());
    chunks_[path] = chunk;
    return chunk;
}

int SdlAudio::Play(const PlayRequest& request) {
    if (!request.clip || request.clip->path.empty())
        return 0;
    Mix_Chunk* chunk = Chunk(request.clip->path);
    if (!chunk)
        return 0;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        // Every channel is busy: make room rather than drop the sound.
        int n = Mix_AllocateChannels(static_cast<int>(owner_.size()) * 2);
        owner_.resize(n, 0);
        channel = Mix_GroupAvailable(-1);
        if (channel < 0)
            return 0;
    }
    Mix_Volume(channel, MixerVolume(request.volume));
    if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) < 0) {
        Debug::LogWarning(std::string("Sound not played: ") + Mix_GetError());
        return 0;
    }
    if (int old = owner_[channel])
        channels_.erase(old);
    int voice = nextVoice_++;
    owner_[channel] = voice;
    channels_[voice] = channel;
    return voice;
}

int SdlAudio::ChannelOf(int voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end() || owner_[it->second] != voice)
        return -1;
    return it->second;
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0)
        Mix_Volume(ch, MixerVolume(volume));
}

void SdlAudio::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch < 0)
        return;
    Mix_HaltChannel(ch);
    owner_[ch] = 0;
    channels_.erase(voice);
}

bool SdlAudio::IsPlaying(int voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

}  // namespace tw::render
