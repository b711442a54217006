// What the asset step writes: every picture of the art manifest, the built-in avatars, the
// interface sounds and the music loops, each present and well formed.
#include <gtest/gtest.h>
#include <simdjson.h>

#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/io/Paths.h"
#include "platform/ui/Bitmap.h"
#include "services/SoundEffects.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Png {
    int width = 0, height = 0;
};

// Decodes the whole file, so a truncated or corrupt PNG fails here.
std::optional<Png> DecodePng(const fs::path& path) {
    const std::optional<tw::Bitmap> picture = tw::DecodePictureFile(path.string(), 0, nullptr);
    if (!picture)
        return std::nullopt;
    return Png{picture->width, picture->height};
}

struct Wav {
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0, dataBytes = 0;
    double Seconds() const { return double(dataBytes) / (rate * channels * (bits / 8)); }
};

uint32_t Le(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | uint8_t(s[at + size_t(i)]);
    return v;
}

// Reads the RIFF header and walks the chunks to the data chunk.
std::optional<Wav> ReadWav(const fs::path& path) {
    const std::string s = ReadFile(path);
    if (s.size() < 12 || s.compare(0, 4, "RIFF") || s.compare(8, 4, "WAVE"))
        return std::nullopt;
    if (Le(s, 4, 4) + 8 != s.size())
        return std::nullopt;
    Wav wav;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= s.size();) {
        const std::string id = s.substr(at, 4);
        const uint32_t size = Le(s, at + 4, 4);
        if (at + 8 + size > s.size())
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            wav.format = uint16_t(Le(s, at + 8, 2));
            wav.channels = uint16_t(Le(s, at + 10, 2));
            wav.rate = Le(s, at + 12, 4);
            wav.bits = uint16_t(Le(s, at + 22, 2));
            haveFormat = true;
        } else if (id == "data") {
            wav.dataBytes = size;
            return haveFormat ? std::optional<Wav>(wav) : std::nullopt;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

struct Picture {
    std::string name, group, file;
    int width = 0, height = 0;
    std::optional<std::array<int, 4>> border;  // left, top, right, bottom
    std::vector<std::string> copies;
};

std::vector<Picture> ReadManifest(const fs::path& path) {
    simdjson::dom::parser parser;
    const simdjson::padded_string json(ReadFile(path));
    std::vector<Picture> out;
    for (simdjson::dom::element e : parser.parse(json)["pictures"].get_array()) {
        Picture p;
        p.name = std::string(std::string_view(e["name"]));
        p.group = std::string(std::string_view(e["group"]));
        p.file = std::string(std::string_view(e["file"]));
        p.width = int(int64_t(e["width"]));
        p.height = int(int64_t(e["height"]));
        simdjson::dom::element b;
        if (e["border"].get(b) == simdjson::SUCCESS)
            p.border = {int(int64_t(b["left"])), int(int64_t(b["top"])), int(int64_t(b["right"])),
                        int(int64_t(b["bottom"]))};
        simdjson::dom::array copies;
        if (e["copies"].get(copies) == simdjson::SUCCESS)
            for (simdjson::dom::element c : copies)
                p.copies.emplace_back(std::string_view(c));
        out.push_back(std::move(p));
    }
    return out;
}

// The interface sounds are the game's own list of identifiers.
const std::vector<std::string> kSounds(kSoundEffectNames.begin(), kSoundEffectNames.end());

class AssetStep : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assets = tw::Paths::AssetFolder();
        pictures = ReadManifest(assets / "art/manifest.json");
    }
    static std::map<std::string, std::vector<const Picture*>> ByGroup() {
        std::map<std::string, std::vector<const Picture*>> groups;
        for (const auto& p : pictures)
            groups[p.group].push_back(&p);
        return groups;
    }
    static const Picture* Find(const std::string& name) {
        for (const auto& p : pictures)
            if (p.name == name)
                return &p;
        return nullptr;
    }

    static inline fs::path assets;
    static inline std::vector<Picture> pictures;
};

TEST_F(AssetStep, EveryManifestPictureIsAPngOfItsStatedSize) {
    ASSERT_FALSE(pictures.empty());
    std::set<std::string> names;
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(names.insert(p.name).second) << "name listed twice";
        const auto png = DecodePng(assets / p.file);
        ASSERT_TRUE(png) << p.file << " is missing or not a valid PNG";
        EXPECT_EQ(png->width, p.width);
        EXPECT_EQ(png->height, p.height);
        for (const auto& copy : p.copies)
            EXPECT_EQ(ReadFile(assets / copy), ReadFile(assets / p.file)) << copy;
        if (p.border) {
            const auto [left, top, right, bottom] = *p.border;
            // A nine-slice picture needs a centre to stretch.
            EXPECT_GT(p.width - left - right, 0);
            EXPECT_GT(p.height - top - bottom, 0);
            EXPECT_GT(left, 0);
            EXPECT_GT(bottom, 0);
        }
    }
}

TEST_F(AssetStep, AvatarsAreNamedByFolderLetterAndNumber) {
    for (const auto& [folder, letter, count] :
         {std::tuple{"resources/100profiles/57males/", "m", 57},
          std::tuple{"resources/100profiles/43females/", "f", 43}}) {
        size_t files = 0;
        for (const auto& entry : fs::directory_iterator(assets / folder))
            files += entry.path().extension() == ".png";
        EXPECT_EQ(files, size_t(count)) << folder;
        for (int i = 1; i <= count; ++i) {
            const std::string name = letter + std::to_string(i);
            SCOPED_TRACE(name);
            EXPECT_TRUE(DecodePng(assets / folder / (name + ".png")));
            const Picture* listed = Find(name);
            ASSERT_NE(listed, nullptr);
            EXPECT_EQ(listed->file, folder + name + ".png");
            EXPECT_EQ(listed->group, "avatar");
            // The profile screen's avatar list reads the same picture from art/profileIcons/.
            EXPECT_EQ(listed->copies,
                      std::vector<std::string>{"art/profileIcons/" + name + ".png"});
        }
    }
}

TEST_F(AssetStep, EveryFamilyTheScenesNeedIsThere) {
    const auto groups = ByGroup();
    EXPECT_GE(groups.at("landmark").size(), 12u);
    EXPECT_GE(groups.at("learnpack").size(), 1u);
    EXPECT_EQ(groups.at("lifeline").size(), 5u);
    // An icon for every interface language and every package the content names.
    std::ifstream names(TARNWICK_ART_NAMES);
    size_t languages = 0;
    for (std::string line; std::getline(names, line);) {
        const auto space = line.find(' ');
        const std::string kind = line.substr(0, space), value = line.substr(space + 1);
        std::string picture = value;
        if (kind == "package")
            for (char& c : picture)
                c = char(std::tolower(static_cast<unsigned char>(c)));
        else
            ++languages;
        const Picture* icon = Find(picture);
        ASSERT_NE(icon, nullptr) << line;
        EXPECT_EQ(icon->group, kind == "package" ? "learnpack" : "language") << line;
    }
    EXPECT_GE(languages, 6u);
    for (const char* name :
         {"badge_tick", "badge_cross", "badge_not_this", "marker_player", "marker_opponent", "rung",
          "rung_lit", "coin", "gem", "heart", "plane", "wheel"})
        EXPECT_NE(Find(name), nullptr) << name;
    // A chest and its lid share one canvas so they stack into the closed chest.
    for (const char* tier : {"gold", "silver", "bronze"}) {
        const Picture* body = Find(std::string("chest_") + tier);
        const Picture* lid = Find(std::string("chest_") + tier + "_lid");
        ASSERT_TRUE(body && lid) << tier;
        EXPECT_EQ(body->width, lid->width);
        EXPECT_EQ(body->height, lid->height);
    }
    // Pressed and normal buttons swap in place.
    for (const auto* p : groups.at("ui")) {
        const auto at = p->name.rfind("_normal");
        if (at == std::string::npos || at + 7 != p->name.size())
            continue;
        const Picture* pressed = Find(p->name.substr(0, at) + "_pressed");
        ASSERT_NE(pressed, nullptr) << p->name;
        EXPECT_EQ(pressed->width, p->width);
        EXPECT_EQ(pressed->border, p->border);
    }
}

TEST_F(AssetStep, SoundsAndMusicArePcmWavs) {
    for (const auto& name : kSounds) {
        SCOPED_TRACE(name);
        const auto wav = ReadWav(assets / "audio" / (name + ".wav"));
        ASSERT_TRUE(wav) << "missing or malformed";
        EXPECT_EQ(wav->format, 1);
        EXPECT_GT(wav->dataBytes, 0u);
        EXPECT_LT(wav->Seconds(), 3.0);
    }
    for (const char* name : {"music_home", "music_match"}) {
        SCOPED_TRACE(name);
        const auto wav = ReadWav(assets / "audio" / (std::string(name) + ".wav"));
        ASSERT_TRUE(wav) << "missing or malformed";
        EXPECT_EQ(wav->format, 1);
        EXPECT_GE(wav->Seconds(), 20.0);
        EXPECT_LE(wav->Seconds(), 40.0);
    }
}

// The generators draw and synthesise the same bytes on every run.
TEST_F(AssetStep, GeneratorsAreDeterministic) {
    const fs::path again =
        fs::temp_directory_path() / ("tarnwick_assets_" + std::to_string(::getpid()));
    fs::remove_all(again);
    const std::string art = std::string("\"") + TARNWICK_ART_TOOL + "\" --out \"" + again.string() +
                            "\" --font \"" + TARNWICK_ART_FONT + "\" --names \"" +
                            TARNWICK_ART_NAMES + "\" > /dev/null";
    const std::string sound = std::string("\"") + TARNWICK_SOUND_TOOL + "\" --out \"" +
                              (again / "audio").string() + "\" > /dev/null";
    ASSERT_EQ(std::system(art.c_str()), 0);
    ASSERT_EQ(std::system(sound.c_str()), 0);
    EXPECT_EQ(ReadFile(again / "art/manifest.json"), ReadFile(assets / "art/manifest.json"));
    for (const auto& p : pictures)
        EXPECT_EQ(ReadFile(again / p.file), ReadFile(assets / p.file)) << p.file;
    for (const auto& name : kSounds)
        EXPECT_EQ(ReadFile(again / "audio" / (name + ".wav")),
                  ReadFile(assets / "audio" / (name + ".wav")))
            << name;
    for (const char* name : {"audio/music_home.wav", "audio/music_match.wav"})
        EXPECT_EQ(ReadFile(again / name), ReadFile(assets / name)) << name;
    fs::remove_all(again);
}

}  // namespace
