#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/io/Paths.h"

namespace tw {
namespace {

uint64_t LittleEndian(std::string_view bytes, size_t at, int size) {
    uint64_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return v;
}

std::string ReadAt(std::ifstream& in, std::streamoff at, size_t size) {
    std::string bytes(size, '\0');
    in.clear();
    in.seekg(at);
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

// RIFF chunks: "fmt " gives the bytes per second, "data" the size of the samples.
float WavLength(std::ifstream& in) {
    uint64_t byteRate = 0, dataSize = 0;
    std::streamoff at = 12;
    for (int chunks = 0; chunks < 64; ++chunks) {
        const std::string head = ReadAt(in, at, 8);
        if (head.size() < 8)
            break;
        const uint64_t size = LittleEndian(head, 4, 4);
        if (head.compare(0, 4, "fmt ") == 0) {
            const std::string fmt = ReadAt(in, at + 8, 16);
            if (fmt.size() == 16)
                byteRate = LittleEndian(fmt, 8, 4);
        } else if (head.compare(0, 4, "data") == 0) {
            dataSize = size;
            break;
        }
        at += 8 + static_cast<std::streamoff>(size + (size & 1));
    }
    return byteRate ? static_cast<float>(static_cast<double>(dataSize) / byteRate) : 0;
}

// The sample rate from the first packet, the last sample from the granule position of the
// last page.
float OggLength(std::ifstream& in, std::streamoff fileSize) {
    const std::string first = ReadAt(in, 0, 512);
    if (first.size() < 28)
        return 0;
    const size_t packet = 27 + static_cast<uint8_t>(first[26]);
    double rate = 0, skip = 0;
    if (first.compare(packet, 7, "\x01vorbis") == 0 && first.size() >= packet + 16) {
        rate = static_cast<double>(LittleEndian(first, packet + 12, 4));
    } else if (first.compare(packet, 8, "OpusHead") == 0 && first.size() >= packet + 12) {
        rate = 48000;  // Opus positions always count at 48 kHz
        skip = static_cast<double>(LittleEndian(first, packet + 10, 2));
    }
    if (rate <= 0)
        return 0;
    const std::streamoff tailStart = fileSize > 65536 ? fileSize - 65536 : 0;
    const std::string tail = ReadAt(in, tailStart, static_cast<size_t>(fileSize - tailStart));
    // The last capture pattern followed by stream version 0 starts the last page.
    size_t page = tail.rfind("OggS");
    while (page != std::string::npos && (tail.size() < page + 14 || tail[page + 4] != 0))
        page = page == 0 ? std::string::npos : tail.rfind("OggS", page - 1);
    if (page == std::string::npos)
        return 0;
    const double samples = static_cast<double>(LittleEndian(tail, page + 6, 8)) - skip;
    return samples > 0 ? static_cast<float>(samples / rate) : 0;
}

float LengthOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return 0;
    const std::streamoff size = in.tellg();
    const std::string magic = ReadAt(in, 0, 12);
    if (magic.size() == 12 && magic.compare(0, 4, "RIFF") == 0 && magic.compare(8, 4, "WAVE") == 0)
        return WavLength(in);
    if (magic.compare(0, 4, "OggS") == 0)
        return OggLength(in, size);
    return 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& name, const std::string& path) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->path = path;
    clip->length = LengthOf(path);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    const std::string base = Paths::AssetFolder() + "/audio/" + name;
    for (const char* ext : {"", ".wav", ".ogg"}) {
        const std::string path = base + ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec))
            return FromFile(name, path);
    }
    Debug::LogWarning("No audio clip \"" + name + "\" in " + Paths::AssetFolder() + "/audio");
    return nullptr;
}

}  // namespace tw
