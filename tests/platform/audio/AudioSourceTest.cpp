#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/engine/Debug.h"
#include "support/TestWorld.h"

using namespace tw;

namespace {

AudioClipPtr Clip(const std::string& name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = AudioBackend::Set(audio);
        object = NewObject("SoundManager");
        source = object->AddComponent<AudioSource>();
    }
    void TearDown() override { AudioBackend::Set(previous); }

    std::vector<std::string> Sounding() const {
        std::vector<std::string> out;
        for (const auto& v : audio->Sounding())
            out.push_back(v.clip);
        return out;
    }

    TestWorld test;
    std::shared_ptr<HeadlessAudio> audio = std::make_shared<HeadlessAudio>();
    std::shared_ptr<AudioBackend> previous;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
    AudioClipPtr music = Clip("music", 2), click = Clip("click", 0.25f), coin = Clip("coin", 0.5f);
};

}  // namespace

TEST_F(AudioSourceTest, OwnClipPlaysToItsEndOrLoops) {
    source->SetClip(music);
    source->Play();
    ASSERT_EQ(audio->Played().size(), 1u);
    EXPECT_EQ(audio->Played()[0].source, "SoundManager");
    EXPECT_FALSE(audio->Played()[0].oneShot);
    EXPECT_TRUE(source->isPlaying());
    test.world.RunFor(1.9);
    EXPECT_TRUE(source->isPlaying());
    test.world.RunFor(0.2);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    test.world.RunFor(10);
    EXPECT_TRUE(source->isPlaying());
    source->SetClip(coin);
    source->Play();
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"coin"})) << "Play replaces the own clip";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(audio->Sounding().empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopWithTheSource) {
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(click);
    source->PlayOneShot(click);
    source->PlayOneShot(coin, 0.5f);
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"music", "click", "click", "coin"}));
    EXPECT_FLOAT_EQ(audio->Played().back().volume, 0.5f);
    EXPECT_TRUE(audio->Played().back().oneShot);
    test.world.RunFor(0.3);
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"music", "coin"}));
    source->Play();
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"coin", "music"})) << "one-shots go on";
    source->Stop();
    EXPECT_TRUE(audio->Sounding().empty());
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyAtOnce) {
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(coin, 0.5f);
    // A fade in steps of 0.02 must come to rest at exactly 0, never below.
    int steps = 0;
    while (source->volume() > 0) {
        source->SetVolume(source->volume() - 0.02f);
        ++steps;
    }
    EXPECT_EQ(source->volume(), 0.f);
    EXPECT_LE(steps, 51);
    source->SetVolume(2);
    EXPECT_EQ(source->volume(), 1.f);
    source->SetVolume(0.3f);
    auto volumes = [&] {
        std::vector<float> out;
        for (const auto& v : audio->Sounding())
            out.push_back(v.volume);
        return out;
    };
    EXPECT_EQ(volumes(), (std::vector<float>{0.3f, 0.15f}));
    source->SetMute(true);
    EXPECT_EQ(volumes(), (std::vector<float>{0.f, 0.f}));
    EXPECT_TRUE(source->isPlaying()) << "muted, not stopped";
    source->PlayOneShot(click);
    EXPECT_EQ(audio->Played().back().volume, 0.f);
    source->SetMute(false);
    EXPECT_EQ(volumes(), (std::vector<float>{0.3f, 0.15f, 0.3f}));
}

TEST_F(AudioSourceTest, DisabledOrDestroyedSourcesFallSilent) {
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(coin);
    source->SetEnabled(false);
    EXPECT_TRUE(audio->Sounding().empty());
    source->Play();
    source->PlayOneShot(click);
    EXPECT_EQ(audio->Played().size(), 2u) << "nothing plays on a disabled source";
    EXPECT_TRUE(Debug::Contains("Play on a disabled audio source: SoundManager"));

    source->SetEnabled(true);
    object->SetActive(false);
    source->Play();
    EXPECT_EQ(audio->Played().size(), 2u) << "nor on an inactive object";
    object->SetActive(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Destroy(object);
    test.world.Tick();
    EXPECT_TRUE(audio->Sounding().empty());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClip) {
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(audio->Played().empty());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Debug::Contains("PlayOneShot without a clip: SoundManager"));
}

TEST_F(AudioSourceTest, StateForTheDump) {
    source->SetClip(music);
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(Clip("say \"hi\"", 0));
    const std::string json = audio->StateJson();
    EXPECT_NE(
        json.find("\"sounding\":[{\"source\":\"SoundManager\",\"clip\":\"music\",\"volume\":0.5"),
        std::string::npos)
        << json;
    EXPECT_NE(json.find("\"played\":2"), std::string::npos) << json;
    EXPECT_NE(json.find("\"clip\":\"say \\\"hi\\\"\""), std::string::npos) << json;
}

TEST_F(AudioSourceTest, TheHistoryOfVoicesKeepsTheLatestAndCountsThemAll) {
    for (int i = 0; i < 1000; ++i) {
        source->PlayOneShot(i % 2 ? click : coin, 1);
        test.world.Tick();
    }
    EXPECT_EQ(audio->Played().size(), HeadlessAudio::kHistory);
    EXPECT_EQ(audio->Played().back().clip, "click") << "the last one started is kept";
    EXPECT_EQ(audio->playedCount(), 1000u);
    EXPECT_NE(audio->StateJson().find("\"played\":1000"), std::string::npos);
    EXPECT_LE(audio->Sounding().size(), 30u) << "half a second of one-shots, no more";
}
