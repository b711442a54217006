#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "player/ProfileWorld.h"

namespace {

struct SoundWorld : ProfileWorld {
    SoundWorld() {
        Launch();
        audio->Clear();
    }
    std::vector<tw::HeadlessAudio::Voice> Voices(const std::string& clip) const {
        std::vector<tw::HeadlessAudio::Voice> out;
        for (const auto& v : audio->Played())
            if (v.clip == clip)
                out.push_back(v);
        return out;
    }
    bool AnyRoutine() const { return world.RunningRoutineCount() > 0; }
};

}  // namespace

TEST(Sound, EveryIdentifierPlaysItsEntryOnceOverWhatPlays) {
    SoundWorld w;
    for (size_t i = 0; i < kSoundEffectNames.size(); ++i)
        w.sounds->PlaySound(static_cast<SoundEffects>(i));
    ASSERT_EQ(w.audio->Played().size(), 23u);
    for (size_t i = 0; i < kSoundEffectNames.size(); ++i) {
        EXPECT_EQ(w.audio->Played()[i].clip, kSoundEffectNames[i]);
        EXPECT_TRUE(w.audio->Played()[i].oneShot);
        EXPECT_EQ(w.audio->Played()[i].source, "SoundManager/Sounds");
    }
    EXPECT_EQ(w.audio->Sounding().size(), 23u) << "they overlap";
}

TEST(Sound, AMissingIdentifierIsReportedAndTheFirstOfTwoEntriesPlays) {
    SoundWorld w;
    std::erase_if(w.sounds->audioClips,
                  [](const Audios& a) { return a.soundEffects == SoundEffects::coin_audio; });
    w.sounds->audioClips.insert(w.sounds->audioClips.begin(),
                                {"First", SoundEffects::error, Clip("first error")});
    w.sounds->PlaySound(SoundEffects::coin_audio);
    EXPECT_TRUE(tw::Debug::Contains("Audio Not Found!"));
    EXPECT_TRUE(w.audio->Played().empty());
    w.sounds->PlaySound(SoundEffects::error);
    ASSERT_EQ(w.audio->Played().size(), 1u);
    EXPECT_EQ(w.audio->Played()[0].clip, "first error");
}

TEST(Sound, ByNameAndByClip) {
    SoundWorld w;
    w.sounds->PlaySoundByName("winAudio entry");
    w.sounds->PlaySoundByName("No Such Sound");
    w.sounds->PlayOtherSound(Clip("fanfare"));
    ASSERT_EQ(w.audio->Played().size(), 2u);
    EXPECT_EQ(w.audio->Played()[0].clip, "winAudio");
    EXPECT_EQ(w.audio->Played()[1].clip, "fanfare");
    EXPECT_FALSE(tw::Debug::Contains("Audio Not Found!"));
}

TEST(Sound, SoundsOffSilencesTheManagerButNotTheScreensOwnSources) {
    SoundWorld w;
    auto* own = tw::NewObject("MatchSounds")->AddComponent<tw::AudioSource>();
    w.sounds->GameVol(false);
    EXPECT_EQ(w.profile().gameAudio, 0);
    EXPECT_EQ(w.Stored()->gameAudio, 0);
    w.sounds->PlaySound(SoundEffects::click_audio);
    w.sounds->PlayOtherSound(Clip("fanfare"));
    w.sounds->PlaySoundByName("addCoin entry");
    own->PlayOneShot(Clip("buzzer"));
    for (const auto& v : w.audio->Played())
        EXPECT_EQ(v.volume, v.clip == "buzzer" ? 1 : 0) << v.clip;

    w.sounds->GameVol(true);
    w.sounds->PlaySound(SoundEffects::click_audio);
    EXPECT_EQ(w.audio->Played().back().volume, 1);
    EXPECT_EQ(w.Stored()->gameAudio, 1);
}

TEST(Sound, TheStoredSwitchesApplyFromTheStart) {
    Installation run;
    {
        SoundWorld w;
        w.sounds->GameVol(false);
        w.sounds->MusicVol(false);
        run = w.Leave();
    }
    ProfileWorld w(run);
    w.Launch();
    w.sounds->PlaySound(SoundEffects::click_audio);
    EXPECT_EQ(w.audio->Played().back().volume, 0);
    EXPECT_EQ(w.sounds->GamePlayMusic->volume(), 0);
}

TEST(Sound, HomeMusicFadesInOverFiftyFramesAndCrossFades) {
    SoundWorld w;
    tw::AudioSource* music = w.sounds->musicSource.get();
    EXPECT_EQ(music->volume(), 0);
    w.sounds->SmoothMusicPlay(Clip("home", 60), 0.02f);
    EXPECT_EQ(w.Voices("home").size(), 1u) << "silent already: the clip starts at once";
    for (int frame = 1; frame < 50; ++frame)
        w.world.Tick();
    EXPECT_LT(music->volume(), 1);
    w.world.Tick();
    EXPECT_EQ(music->volume(), 1);
    EXPECT_FALSE(w.AnyRoutine());

    w.sounds->SmoothMusicPlay(Clip("other", 60), 0.02f);
    w.world.RunFor(0.5);
    EXPECT_TRUE(w.Voices("other").empty()) << "the old music fades out first";
    EXPECT_LT(music->volume(), 1);
    w.world.RunFor(1);
    EXPECT_EQ(w.Voices("other").size(), 1u);
    w.world.RunFor(1);
    EXPECT_EQ(music->volume(), 1);
    EXPECT_FALSE(w.AnyRoutine());

    // A second fade started while one runs takes over instead of pulling against it.
    w.sounds->SmoothMusicPlay(Clip("third", 60), 0.02f);
    w.world.RunFor(0.3);
    w.sounds->SmoothMusicPlay(Clip("fourth", 60), 0.02f);
    w.world.RunFor(3);
    EXPECT_TRUE(w.Voices("third").empty());
    EXPECT_EQ(w.Voices("fourth").size(), 1u);
    EXPECT_EQ(music->volume(), 1);
    EXPECT_FALSE(w.AnyRoutine());
}

TEST(Sound, WithMusicOffNoMusicStarts) {
    SoundWorld w;
    w.sounds->MusicVol(false);
    EXPECT_EQ(w.profile().musicAudio, 0);
    EXPECT_EQ(w.Stored()->musicAudio, 0);
    EXPECT_EQ(w.sounds->musicSource->volume(), 0);
    EXPECT_EQ(w.sounds->GamePlayMusic->volume(), 0);
    w.sounds->SmoothMusicPlay(Clip("home", 60), 0.02f);
    EXPECT_FALSE(w.AnyRoutine());
    EXPECT_TRUE(w.audio->Played().empty());

    w.sounds->MusicVol(true);
    EXPECT_FLOAT_EQ(w.sounds->musicSource->volume(), 0.3f);
    EXPECT_FLOAT_EQ(w.sounds->GamePlayMusic->volume(), 0.75f);
    w.sounds->SmoothMusicPlay(Clip("home", 60), 0.02f);
    w.world.RunFor(0.1);
    w.sounds->MusicVol(false);
    w.world.RunFor(2);
    EXPECT_EQ(w.sounds->musicSource->volume(), 0) << "switching off stops a running fade";
}

TEST(Sound, MatchMusicSwitchesTheHomeMusicOffAndHomeBringsItBack) {
    SoundWorld w;
    w.sounds->GamePlayMusic->SetClip(Clip("match", 60));
    w.sounds->SmoothMusicPlay(Clip("home", 60), 0.02f);
    w.world.RunFor(1);
    w.sounds->PlayGamePlayMusic();
    EXPECT_TRUE(w.sounds->GamePlayMusic->isPlaying());
    EXPECT_FALSE(w.sounds->musicSource->enabled());
    EXPECT_FALSE(w.sounds->musicSource->isPlaying());
    w.sounds->StopMusic();
    EXPECT_FALSE(w.sounds->GamePlayMusic->isPlaying());
    EXPECT_FALSE(w.sounds->musicSource->enabled());

    w.sounds->SmoothMusicPlay(Clip("home", 60), 0.02f);
    w.world.RunFor(1);
    EXPECT_TRUE(w.sounds->musicSource->enabled());
    EXPECT_TRUE(w.sounds->musicSource->isPlaying());
}
