#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/io/Files.h"
#include "render/SdlAudio.h"
#include "support/TestWorld.h"

using namespace tw;

namespace {

// A mono 16-bit WAV of silence lasting `seconds`.
std::string Wav(double seconds) {
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(rate * seconds);
    std::string w;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            w += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&](uint16_t v) {
        w += static_cast<char>(v & 0xff);
        w += static_cast<char>(v >> 8);
    };
    w += "RIFF";
    u32(36 + samples * 2);
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    w += "data";
    u32(samples * 2);
    w.append(samples * 2, '\0');
    return w;
}

// SDL_mixer on SDL's dummy audio driver: it plays in real time without a sound card.
class MixerAudio : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = render::SdlAudio::Open();
        ASSERT_TRUE(audio) << "the dummy driver opens";
        for (auto [name, seconds] : {std::pair{"short", 0.05}, {"long", 5.0}}) {
            std::string path = world.Path(std::string(name) + ".wav");
            Files::WriteAtomic(path, Wav(seconds));
            clips[name] = AudioClip::FromFile(name, path);
        }
    }
    void TearDown() override {
        AudioBackend::Set(nullptr);
        audio.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
    PlayRequest Request(const std::string& clip, bool loop = false) {
        PlayRequest r;
        r.clip = clips[clip];
        r.loop = loop;
        return r;
    }
    // Waits (real time) until the condition holds, for at most three seconds.
    static bool Eventually(const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i)
            SDL_Delay(10);
        return done();
    }

    TestWorld world;
    std::shared_ptr<render::SdlAudio> audio;
    std::map<std::string, AudioClipPtr> clips;
};

TEST_F(MixerAudio, VoicesPlayUntilTheirClipEndsUnlessTheyLoop) {
    int once = audio->Play(Request("short"));
    int looped = audio->Play(Request("short", true));
    ASSERT_NE(once, 0);
    ASSERT_NE(looped, 0);
    EXPECT_NE(once, looped);
    EXPECT_TRUE(audio->IsPlaying(looped));
    EXPECT_TRUE(Eventually([&] { return !audio->IsPlaying(once); }));
    EXPECT_TRUE(audio->IsPlaying(looped)) << "a looping voice repeats";
    audio->Stop(looped);
    EXPECT_FALSE(audio->IsPlaying(looped));
}

TEST_F(MixerAudio, MoreVoicesThanChannelsAllPlay) {
    std::vector<int> voices;
    for (int i = 0; i < 40; ++i)
        voices.push_back(audio->Play(Request("long")));
    for (int v : voices)
        EXPECT_TRUE(audio->IsPlaying(v));
    audio->Stop(voices[3]);
    EXPECT_FALSE(audio->IsPlaying(voices[3]));
    EXPECT_TRUE(audio->IsPlaying(voices[4])) << "stopping one voice leaves the others";
}

TEST_F(MixerAudio, AFileThatIsNotASoundPlaysNothing) {
    std::string path = world.Path("broken.wav");
    Files::WriteAtomic(path, "not a sound");
    PlayRequest r;
    r.clip = AudioClip::FromFile("broken", path);
    EXPECT_EQ(audio->Play(r), 0);
    r.clip = AudioClip::FromFile("missing", world.Path("missing.wav"));
    EXPECT_EQ(audio->Play(r), 0);
}

TEST_F(MixerAudio, AudioSourcesPlayThroughIt) {
    AudioBackend::Set(audio);
    auto* source = NewObject("music")->AddComponent<AudioSource>();
    source->SetClip(clips["long"]);
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->SetVolume(0.3f);
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "disabling the source silences it";
}

}  // namespace
