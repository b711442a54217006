#include "render/Fonts.h"

#include <filesystem>

#include "platform/engine/Debug.h"
#include "platform/text/Utf8.h"

namespace tw::render {
namespace {

// File names of each face in order of preference: regular, bold.
struct Candidate {
    const char* regular;
    const char* bold;
};

const std::vector<Candidate>& CandidatesOf(Fonts::Face face) {
    static const std::vector<Candidate> latin = {{"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
                                                 {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}};
    static const std::vector<Candidate> arabic = {
        {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"},
        {"NotoSansArabicUI-Regular.ttf", "NotoSansArabicUI-Bold.ttf"}};
    static const std::vector<Candidate> fallback = {{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}};
    return face == Fonts::Latin ? latin : face == Fonts::Arabic ? arabic : fallback;
}

// Every font file under the system's font folders, by file name (first found wins).
std::map<std::string, std::string> FontIndex() {
    std::map<std::string, std::string> index;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code ec;
        std::filesystem::recursive_directory_iterator it(root, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file(ec))
                index.emplace(it->path().filename().string(), it->path().string());
        }
    }
    return index;
}

}  // namespace

Fonts& Fonts::Shared() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() {
    auto index = FontIndex();
    for (int f = 0; f < kFaces; ++f) {
        for (const auto& c : CandidatesOf(static_cast<Face>(f))) {
            auto r = index.find(c.regular);
            if (r == index.end())
                continue;
            files_[f].regular = r->second;
            auto b = index.find(c.bold);
            files_[f].bold = b == index.end() ? "" : b->second;
            break;
        }
    }
    if (!Any())
        Debug::LogError("No font found under /usr/share/fonts: labels are not drawn");
}

Fonts::~Fonts() {
    if (TTF_WasInit())
        for (auto& [key, font] : open_)
            if (font)
                TTF_CloseFont(font);
}

Fonts::Face Fonts::Primary() const {
    for (int f = 0; f < kFaces; ++f)
        if (!files_[f].regular.empty())
            return static_cast<Face>(f);
    return Latin;
}

bool Fonts::Any() const {
    for (const auto& f : files_)
        if (!f.regular.empty())
            return true;
    return false;
}

std::vector<std::string> Fonts::Files() const {
    std::vector<std::string> out;
    for (const auto& f : files_)
        for (const auto* p : {&f.regular, &f.bold})
            if (!p->empty())
                out.push_back(*p);
    return out;
}

TTF_Font* Fonts::Get(Face face, bool bold, bool italic, int pixels) {
    pixels = std::max(1, pixels);
    auto key = std::make_tuple(static_cast<int>(face), bold, italic, pixels);
    if (auto it = open_.find(key); it != open_.end())
        return it->second;
    const File& file = files_[face];
    bool realBold = bold && !file.bold.empty();
    TTF_Font* font = nullptr;
    if (!file.regular.empty()) {
        font = TTF_OpenFont((realBold ? file.bold : file.regular).c_str(), pixels);
        if (!font)
            Debug::LogError(std::string("Font not opened: ") + TTF_GetError());
    }
    if (font) {
        TTF_SetFontStyle(
            font, (bold && !realBold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    }
    open_[key] = font;
    return font;
}

std::vector<Fonts::Run> Fonts::Runs(std::string_view text, bool bold, bool italic, int pixels) {
    std::vector<Run> runs;
    auto has = [&](Face f, char32_t c) {
        TTF_Font* font = Get(f, bold, italic, pixels);
        return font && TTF_GlyphIsProvided32(font, c);
    };
    for (char32_t c : DecodeUtf8(text)) {
        std::u32string one(1, c);
        if (!runs.empty() && has(runs.back().face, c)) {
            runs.back().text += EncodeUtf8(one);
            continue;
        }
        Face face = runs.empty() ? Primary() : runs.back().face;
        for (int f = 0; f < kFaces; ++f)
            if (has(static_cast<Face>(f), c)) {
                face = static_cast<Face>(f);
                break;
            }
        if (!runs.empty() && runs.back().face == face)
            runs.back().text += EncodeUtf8(one);
        else
            runs.push_back({face, EncodeUtf8(one)});
    }
    return runs;
}

}  // namespace tw::render
