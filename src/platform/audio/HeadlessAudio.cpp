#include "platform/audio/HeadlessAudio.h"

#include <algorithm>

#include "platform/automation/Dump.h"
#include "platform/engine/World.h"

namespace tw {

HeadlessAudio::HeadlessAudio(std::function<double()> now) : now_(std::move(now)) {
    if (!now_)
        now_ = [] { return World::HasCurrent() ? World::Current().unscaledTime() : 0.0; };
}

int HeadlessAudio::Play(const PlayRequest& request) {
    if (!request.clip)
        return 0;
    Voice v;
    v.id = nextId_++;
    v.started = now_();
    v.source = request.source;
    v.clip = request.clip->name;
    v.volume = request.volume;
    v.loop = request.loop;
    v.oneShot = request.oneShot;
    played_.push_back(v);
    if (played_.size() > kHistory)
        played_.pop_front();
    ++playedCount_;
    std::erase_if(live_, [this](const Live& l) { return !Sounds(l); });
    live_.push_back({v, request.clip->length});
    return v.id;
}

void HeadlessAudio::SetVolume(int voice, float volume) {
    for (auto& l : live_)
        if (l.voice.id == voice)
            l.voice.volume = volume;
}

void HeadlessAudio::Stop(int voice) {
    std::erase_if(live_, [voice](const Live& l) { return l.voice.id == voice; });
}

bool HeadlessAudio::IsPlaying(int voice) const {
    return std::any_of(live_.begin(), live_.end(),
                       [&](const Live& l) { return l.voice.id == voice && Sounds(l); });
}

std::vector<HeadlessAudio::Voice> HeadlessAudio::Sounding() const {
    std::vector<Voice> out;
    for (const auto& l : live_)
        if (Sounds(l))
            out.push_back(l.voice);
    return out;
}

void HeadlessAudio::Clear() {
    played_.clear();
    playedCount_ = 0;
    live_.clear();
}

std::string HeadlessAudio::StateJson() const {
    auto voices = [](auto begin, auto end) {
        std::string out = "[";
        for (auto it = begin; it != end; ++it) {
            if (out.size() > 1)
                out += ",";
            out += "{\"source\":" + Dump::Quote(it->source) + ",\"clip\":" + Dump::Quote(it->clip) +
                   ",\"volume\":" + std::to_string(it->volume) +
                   ",\"loop\":" + (it->loop ? "true" : "false") +
                   ",\"oneShot\":" + (it->oneShot ? "true" : "false") +
                   ",\"started\":" + std::to_string(it->started) + "}";
        }
        return out + "]";
    };
    const std::vector<Voice> sounding = Sounding();
    const size_t recent = std::min<size_t>(played_.size(), 50);
    return "{\"sounding\":" + voices(sounding.begin(), sounding.end()) +
           ",\"played\":" + std::to_string(playedCount_) + ",\"recent\":" +
           voices(played_.end() - static_cast<std::ptrdiff_t>(recent), played_.end()) + "}";
}

bool HeadlessAudio::Sounds(const Live& live) const {
    return live.voice.loop || now_() - live.voice.started < live.length;
}

}  // namespace tw
