// Language icons: a speech bubble with the language's two letters, one per interface
// language, each picture named by the language's code in the content (such as "en-US").
#include "FileNames.h"
#include "Generators.h"
#include "Shapes.h"
#include "Tones.h"

namespace tw::art {
namespace {

using namespace raster;
using namespace palette;

// "EN" for "en-US": the language part of the code, in capitals.
std::string Letters(const std::string& code) {
    std::string out;
    for (char c : code.substr(0, code.find('-')))
        out += char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return out;
}

void LanguageIcon(Catalog& catalog, const std::string& code, int index) {
    Canvas c(128, 128);
    const StyleScale k{1};
    const Color base = kAccents[index % kAccentCount];
    const Tone tone{base, Lighter(base, 0.35f), Darker(base, 0.25f)};
    const Shape bubble =
        Union(RoundRect({14, 16, 114, 96}, 24), RoundPolygon({{30, 86}, {62, 86}, {28, 116}}, 3));
    Sticker(c, bubble, tone, k);
    const Shape text = catalog.Font().TextFitted(Letters(code), {64, 55}, 34, 76);
    c.Fill(Translate(text, {0, 3}), tone.dark);
    c.Fill(text, kWhite);
    catalog.Add({.group = "language",
                 .name = code,
                 .file = "art/languageIcons/" + SafeFileName(code) + ".png"},
                c);
}

}  // namespace

Job LanguageJob(std::vector<std::string> codes) {
    return [codes = std::move(codes)](Catalog& catalog) {
        for (size_t i = 0; i < codes.size(); ++i)
            LanguageIcon(catalog, codes[i], int(i));
    };
}

}  // namespace tw::art
