#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "support/TestWorld.h"

using namespace tw;

namespace {

std::string Le(uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}

// A PCM WAV file with an extra chunk before the samples.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t frames) {
    const uint32_t byteRate = rate * channels * 2;
    const std::string data(frames * channels * 2, '\0');
    std::string fmt = "fmt " + Le(16, 4) + Le(1, 2) + Le(channels, 2) + Le(rate, 4) +
                      Le(byteRate, 4) + Le(channels * 2, 2) + Le(16, 2);
    std::string list = "LIST" + Le(3, 4) + "abc" + std::string(1, '\0');  // odd size, padded
    std::string body = "WAVE" + fmt + list + "data" + Le(data.size(), 4) + data;
    return "RIFF" + Le(body.size(), 4) + body;
}

std::string OggPage(uint64_t granule, const std::string& packet) {
    return "OggS" + std::string(1, '\0') + std::string(1, '\0') + Le(granule, 8) + Le(1, 4) +
           Le(0, 4) + Le(0, 4) + std::string(1, '\1') +
           std::string(1, static_cast<char>(packet.size())) + packet;
}

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        Files::MakeDirectories(test.Path("assets/audio"));
        Paths::SetAssetFolder(test.Path("assets"));
    }
    void TearDown() override { Paths::SetAssetFolder(""); }
    void Write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(Files::WriteAtomic(test.Path("assets/audio/" + name), bytes));
    }
    TestWorld test;
};

}  // namespace

TEST_F(AudioClipTest, LengthComesFromTheFileHeader) {
    Write("click.wav", Wav(22050, 2, 11025));
    const std::string vorbis =
        "\x01vorbis" + Le(0, 4) + std::string(1, '\2') + Le(44100, 4) + std::string(13, '\0');
    Write("music.ogg", OggPage(0, vorbis) + OggPage(44100 * 3, "x") + OggPage(44100 * 90, "y"));
    const std::string opus = "OpusHead" + std::string(1, '\1') + std::string(1, '\2') + Le(312, 2) +
                             Le(44100, 4) + std::string(3, '\0');
    Write("voice.ogg", OggPage(0, opus) + OggPage(48000 * 2 + 312, "z"));
    Write("noise.wav", "not a sound file");

    EXPECT_FLOAT_EQ(AudioClip::Load("click")->length, 0.5f);
    EXPECT_FLOAT_EQ(AudioClip::Load("music")->length, 90.f) << "the last page counts";
    EXPECT_FLOAT_EQ(AudioClip::Load("voice.ogg")->length, 2.f);
    EXPECT_FLOAT_EQ(AudioClip::Load("noise")->length, 0.f);
}

TEST_F(AudioClipTest, LoadFindsClipsByName) {
    Write("click.wav", Wav(8000, 1, 800));
    const auto clip = AudioClip::Load("click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "click");
    EXPECT_EQ(clip->path, test.Path("assets/audio/click.wav"));

    EXPECT_EQ(AudioClip::Load("missing"), nullptr);
    EXPECT_TRUE(Debug::Contains("No audio clip \"missing\""));
    EXPECT_EQ(AudioClip::Load(""), nullptr) << "the folder itself is no clip";
}
