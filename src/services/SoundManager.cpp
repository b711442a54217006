#include "services/SoundManager.h"

#include "platform/engine/Debug.h"

tw::Ref<SoundManager> SoundManager::Instance;

void SoundManager::Awake() {
    tw::KeepSingleInstance(this, Instance);
}

void SoundManager::Start() {
    if (tw::AudioSource* music = musicSource.get())
        music->SetVolume(0);
}

void SoundManager::PlaySound(SoundEffects audio) {
    for (const Audios& entry : audioClips) {
        if (entry.soundEffects != audio)
            continue;
        PlayOtherSound(entry.audioClip);
        return;
    }
    tw::Debug::LogError("Audio Not Found!");
}

void SoundManager::PlayOtherSound(const tw::AudioClipPtr& audioClip) {
    if (tw::AudioSource* source = audioSource.get())
        source->PlayOneShot(audioClip);
}

void SoundManager::PlaySoundByName(const std::string& name) {
    for (const Audios& entry : audioClips) {
        if (entry.audioName != name)
            continue;
        PlayOtherSound(entry.audioClip);
        return;
    }
}

void SoundManager::SmoothMusicPlay(const tw::AudioClipPtr& audio, float smoothing) {
    bool musicOn = false, soundsOn = false;
    tw::AudioSource* music = musicSource.get();
    if (!switches || !switches->Read(musicOn, soundsOn) || !musicOn || !music)
        return;
    // The match switched the home music off; coming home turns it on again.
    music->SetEnabled(true);
    // Two fades on one source would pull its volume both ways for ever: the new one wins.
    StopCoroutine(fade_);
    fade_ = StartCoroutine(CrossFade(audio, smoothing));
}

tw::Routine SoundManager::CrossFade(tw::AudioClipPtr audio, float smoothing) {
    // Steps summed in single precision fall short of the end by a rounding error.
    constexpr float kNear = 1e-4f;
    tw::Ref<tw::AudioSource> music = musicSource;
    if (smoothing <= 0)
        smoothing = 1;
    while (music && music->volume() > kNear) {
        music->SetVolume(music->volume() - smoothing);
        co_await tw::NextFrame();
    }
    if (!music)
        co_return;
    music->SetVolume(0);
    music->SetClip(std::move(audio));
    music->Play();
    while (music && music->volume() < 1 - kNear) {
        music->SetVolume(music->volume() + smoothing);
        co_await tw::NextFrame();
    }
    if (music)
        music->SetVolume(1);
}

void SoundManager::PlayGamePlayMusic() {
    if (tw::AudioSource* match = GamePlayMusic.get())
        match->Play();
    if (tw::AudioSource* music = musicSource.get())
        music->SetEnabled(false);
}

void SoundManager::PlayMenuMusic() {
    StopMusic();
}

void SoundManager::StopMusic() {
    if (tw::AudioSource* match = GamePlayMusic.get())
        match->Stop();
    if (tw::AudioSource* music = musicSource.get())
        music->SetEnabled(false);
}

void SoundManager::ApplyMusic(bool on) {
    if (tw::AudioSource* music = musicSource.get())
        music->SetVolume(on ? 0.3f : 0);
    if (tw::AudioSource* match = GamePlayMusic.get())
        match->SetVolume(on ? 0.75f : 0);
}

void SoundManager::ApplySounds(bool on) {
    if (tw::AudioSource* source = audioSource.get())
        source->SetVolume(on ? 1 : 0);
}

void SoundManager::MusicVol(bool ed) {
    // A fade still running would bring the music back up.
    if (!ed)
        StopCoroutine(fade_);
    ApplyMusic(ed);
    if (switches)
        switches->KeepMusic(ed);
}

void SoundManager::GameVol(bool ed) {
    ApplySounds(ed);
    if (switches)
        switches->KeepSounds(ed);
}

void SoundManager::LoadSettings() {
    bool musicOn = false, soundsOn = false;
    if (!switches || !switches->Read(musicOn, soundsOn))
        return;
    ApplySounds(soundsOn);
    if (tw::AudioSource* match = GamePlayMusic.get())
        match->SetVolume(musicOn ? 0.75f : 0);
    if (!musicOn) {
        StopCoroutine(fade_);
        if (tw::AudioSource* music = musicSource.get())
            music->SetVolume(0);
    }
}
