#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/HeadlessAudio.h"
#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "scenes/SoundManagerObject.h"
#include "support/TestWorld.h"

namespace {

// A mono 8 kHz 16-bit WAV of `seconds`.
std::string Wav(float seconds) {
    const uint32_t rate = 8000, bytes = static_cast<uint32_t>(seconds * rate * 2);
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    return "RIFF" + le(36 + bytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(rate, 4) +
           le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data" + le(bytes, 4) +
           std::string(bytes, '\0');
}

}  // namespace

TEST(SoundManagerObject, TheTableHoldsTheSoundsWhoseFilesExist) {
    TestWorld t;
    const std::string previous = tw::Paths::AssetFolder();
    const std::string assets = t.Path("assets");
    std::filesystem::create_directories(assets + "/editor");
    std::filesystem::copy_file(TARNWICK_SOURCE_DIR "/assets/editor/sounds.json",
                               assets + "/editor/sounds.json");
    ASSERT_TRUE(tw::Files::MakeDirectories(assets + "/audio"));
    ASSERT_TRUE(tw::Files::WriteAtomic(assets + "/audio/addCoin.wav", Wav(0.25f)));
    ASSERT_TRUE(tw::Files::WriteAtomic(assets + "/audio/music_match.wav", Wav(2)));
    tw::Paths::SetAssetFolder(assets);
    auto audio = std::make_shared<tw::HeadlessAudio>();
    auto before = tw::AudioBackend::Set(audio);

    SoundManager* sounds = BuildSoundManager();
    ASSERT_EQ(sounds->audioClips.size(), 1u);
    EXPECT_EQ(sounds->audioClips[0].audioName, "Add Coin");
    EXPECT_EQ(sounds->audioClips[0].soundEffects, SoundEffects::addCoin);
    EXPECT_FLOAT_EQ(sounds->audioClips[0].audioClip->length, 0.25f);
    EXPECT_EQ(sounds->GamePlayMusic->clip()->name, "music_match");
    EXPECT_TRUE(sounds->musicSource->loop());
    t.world.Tick();
    sounds->PlaySound(SoundEffects::addCoin);
    sounds->PlaySound(SoundEffects::click_audio);
    ASSERT_EQ(audio->Played().size(), 1u);
    EXPECT_EQ(audio->Played()[0].clip, "addCoin");
    EXPECT_TRUE(tw::Debug::Contains("Audio Not Found!"));

    tw::AudioBackend::Set(before);
    tw::Paths::SetAssetFolder(previous);
}
