// A component that plays clips: its own clip (Play, Stop, looping) and overlapping one-shot
// sounds, at its volume unless muted. Disabling or destroying it silences what it plays.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace tw {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    // The clip for the next Play; what plays now goes on.
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Kept within 0 to 1; applies at once to everything the source plays.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    // Whether the next Play loops.
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    // Silences the source without stopping it.
    void SetMute(bool mute);

    // Plays the clip from its start, replacing the source's own clip if it was playing.
    // One-shot sounds go on. Nothing plays on a disabled or inactive source (a debug line
    // says so) or without a clip.
    void Play();
    // Stops the source's own clip and its one-shot sounds.
    void Stop();
    // Plays a clip once over whatever plays, at the source's volume times `volumeScale`.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    // The source's own clip is sounding (one-shot sounds do not count).
    bool isPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    struct Voice {
        std::shared_ptr<AudioBackend> backend;
        int id = 0;
        float scale = 1;
        explicit operator bool() const { return backend && id; }
    };
    bool CanPlay(const AudioClipPtr& clip, const char* what) const;
    float VolumeOf(const Voice& v) const { return mute_ ? 0 : std::min(volume_ * v.scale, 1.f); }
    Voice StartVoice(const AudioClipPtr& clip, float scale, bool loop, bool oneShot);
    void Silence(Voice& v);
    void ApplyVolume();

    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace tw
