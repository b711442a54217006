// The one sound player: interface and reward sounds by identifier, clip or name, the home
// music with its cross-fade, the match music, and the two sound switches of the profile.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/World.h"
#include "services/SoundEffects.h"

// One entry of the sound table.
struct Audios {
    std::string audioName;
    SoundEffects soundEffects = SoundEffects::click_audio;
    tw::AudioClipPtr audioClip;
};

// Where the two sound switches are kept: the player's profile, which the player's side
// provides. Without one, a switch sets the volumes and keeps nothing.
class SoundSwitches {
public:
    virtual ~SoundSwitches() = default;
    // The switches as kept; false while there is nothing to read them from.
    virtual bool Read(bool& music, bool& sounds) = 0;
    // Keeps one switch and saves.
    virtual void KeepMusic(bool on) = 0;
    virtual void KeepSounds(bool on) = 0;
};

class SoundManager : public tw::Component {
public:
    static tw::Ref<SoundManager> Instance;

    std::shared_ptr<SoundSwitches> switches;  // set in the scene

    tw::Ref<tw::AudioSource> audioSource;    // interface and reward sounds
    tw::Ref<tw::AudioSource> musicSource;    // home music
    tw::Ref<tw::AudioSource> GamePlayMusic;  // match music
    std::vector<Audios> audioClips;

    // The clip of the first entry with this identifier, once, over whatever plays; "Audio Not
    // Found!" is logged when no entry has it.
    void PlaySound(SoundEffects audio);
    void PlayOtherSound(const tw::AudioClipPtr& audioClip);
    // The clip of the first entry with this name, once; nothing when there is none.
    void PlaySoundByName(const std::string& name);
    // With music on in the profile: fades the home music out, changes its clip and fades it
    // in, by `smoothing` of full volume a frame, in place of a fade still running. With music
    // off: nothing.
    void SmoothMusicPlay(const tw::AudioClipPtr& audio, float smoothing);
    void PlayGamePlayMusic();
    // Both stop the match music and switch the home-music source off.
    void PlayMenuMusic();
    void StopMusic();

    // The two switches, saved in the profile: music on is 0.3 (home) and 0.75 (match).
    void MusicVol(bool ed);
    void GameVol(bool ed);
    // Sets the volumes from the profile's switches, saving nothing (once the profile has
    // loaded, before any screen shows its switches).
    void LoadSettings();

protected:
    void Awake() override;
    void Start() override;

private:
    tw::Routine CrossFade(tw::AudioClipPtr audio, float smoothing);
    void ApplyMusic(bool on);
    void ApplySounds(bool on);

    tw::RoutineHandle fade_;
};
