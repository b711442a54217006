// Language icons: a speech bubble with the language's code, one per interface language,
// each picture named by the code the content uses for the language.
#include "Generators.h"
#include "Shapes.h"
#include "Tones.h"

namespace tw::art {
namespace {

using namespace raster;
using namespace palette;

constexpr const char* kCodes[] = {"en", "fr", "es", "de", "pt", "ar",
                                  "it", "ru", "tr", "ja", "ko", "zh"};

std::string Upper(std::string s) {
    for (char& c : s)
        c = char(c - 'a' + 'A');
    return s;
}

}  // namespace

void MakeLanguages(Catalog& catalog) {
    int index = 0;
    for (const char* code : kCodes) {
        Canvas c(128, 128);
        const StyleScale k{1};
        const Color base = kAccents[index++ % kAccentCount];
        const Tone tone{base, Lighter(base, 0.35f), Darker(base, 0.25f)};
        const Shape bubble = Union(RoundRect({14, 16, 114, 96}, 24),
                                   RoundPolygon({{30, 86}, {62, 86}, {28, 116}}, 3));
        Sticker(c, bubble, tone, k);
        const Shape text = catalog.Font().TextFitted(Upper(code), {64, 55}, 34, 76);
        c.Fill(Translate(text, {0, 3}), tone.dark);
        c.Fill(text, kWhite);
        catalog.Add({"language", code, std::string("art/languages/") + code + ".png", 0, 0, {}, {}},
                    c);
    }
}

}  // namespace tw::art
