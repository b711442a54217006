#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace tw {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    if (!CanPlay(clip_, "Play"))
        return;
    Silence(main_);
    main_ = StartVoice(clip_, 1, loop_, false);
}

void AudioSource::Stop() {
    Silence(main_);
    for (auto& v : oneShots_)
        Silence(v);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!CanPlay(clip, "PlayOneShot"))
        return;
    std::erase_if(oneShots_, [](const Voice& v) { return !v.backend->IsPlaying(v.id); });
    if (Voice v = StartVoice(clip, volumeScale, false, true))
        oneShots_.push_back(std::move(v));
}

bool AudioSource::isPlaying() const {
    return main_ && main_.backend->IsPlaying(main_.id);
}

bool AudioSource::CanPlay(const AudioClipPtr& clip, const char* what) const {
    const std::string where = gameObject() ? gameObject()->Path() : std::string("(no object)");
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(std::string(what) + " on a disabled audio source: " + where);
        return false;
    }
    if (!clip) {
        Debug::LogWarning(std::string(what) + " without a clip: " + where);
        return false;
    }
    return true;
}

AudioSource::Voice AudioSource::StartVoice(const AudioClipPtr& clip, float scale, bool loop,
                                           bool oneShot) {
    Voice v{AudioBackend::Current(), 0, std::max(scale, 0.f)};
    PlayRequest request;
    request.clip = clip;
    request.source = gameObject()->Path();
    request.volume = VolumeOf(v);
    request.loop = loop;
    request.oneShot = oneShot;
    v.id = v.backend->Play(request);
    return v;
}

void AudioSource::Silence(Voice& v) {
    if (v)
        v.backend->Stop(v.id);
    v = Voice{};
}

void AudioSource::ApplyVolume() {
    if (main_)
        main_.backend->SetVolume(main_.id, VolumeOf(main_));
    for (auto& v : oneShots_)
        v.backend->SetVolume(v.id, VolumeOf(v));
}

}  // namespace tw
