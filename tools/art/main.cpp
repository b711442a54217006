// The art generator: draws every picture the game makes itself into the asset folder, writes
// art/manifest.json and, when asked, a contact sheet of everything it drew.
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "Catalog.h"
#include "ContactSheet.h"
#include "Generators.h"
#include "Parallel.h"
#include "raster/Png.h"

namespace {

int Usage() {
    std::cerr << "usage: tarnwick_art --out ASSET_DIR --font FONT.ttf [--sheet SHEET.png]\n"
                 "                    [--names NAMES.txt]\n"
                 "NAMES.txt: lines \"language CODE\" and \"package NAME\", in content order\n";
    return 2;
}

// Runs every job on a few threads, each into its own catalogue, and merges them in job order
// so the manifest is the same whatever the timing.
void RunJobs(tw::art::Catalog& catalog, const std::string& out, const tw::raster::Font& font,
             const tw::art::ContentNames& content) {
    const auto jobs = tw::art::AllJobs(content);
    std::vector<tw::art::Catalog> parts;
    parts.reserve(jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i)
        parts.emplace_back(out, font);
    // The heaviest jobs (landmarks, then avatars) come last in manifest order: start them first.
    tw::art::ParallelFor(jobs.size(), [&](size_t k) {
        const size_t i = jobs.size() - 1 - k;
        jobs[i](parts[i]);
    });
    for (auto& part : parts)
        catalog.Merge(std::move(part));
}

// The content's language codes and package names, one "language CODE" or "package NAME" a line.
tw::art::ContentNames ReadNames(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    tw::art::ContentNames names;
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            continue;
        const auto space = line.find(' ');
        const std::string kind = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (kind == "language" && !value.empty())
            names.languages.push_back(value);
        else if (kind == "package" && !value.empty())
            names.packages.push_back(value);
        else
            throw std::runtime_error(path + ": cannot read the line \"" + line + "\"");
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, fontPath, sheet, names;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
        else if (!std::strcmp(argv[i], "--font"))
            fontPath = argv[i + 1];
        else if (!std::strcmp(argv[i], "--sheet"))
            sheet = argv[i + 1];
        else if (!std::strcmp(argv[i], "--names"))
            names = argv[i + 1];
        else
            return Usage();
    }
    if (out.empty() || fontPath.empty() || argc % 2 == 0)
        return Usage();
    try {
        const tw::art::ContentNames content =
            names.empty() ? tw::art::ContentNames{} : ReadNames(names);
        const tw::raster::Font font(fontPath);
        tw::art::Catalog catalog(out, font);
        // The folders are the generator's own: start them afresh so no picture of an earlier
        // run (a renamed package, say) lingers.
        for (const char* mine : {"/art", "/resources/100profiles"})
            std::filesystem::remove_all(out + mine);
        RunJobs(catalog, out, font, content);

        std::filesystem::create_directories(out + "/art");
        std::ofstream manifest(out + "/art/manifest.json", std::ios::trunc);
        manifest << catalog.ManifestJson();
        if (!manifest)
            throw std::runtime_error("cannot write the manifest");
        if (!sheet.empty())
            tw::raster::WritePng(tw::art::ContactSheet(catalog), sheet);
        std::cout << "tarnwick_art: " << catalog.Entries().size() << " pictures\n";
    } catch (const std::exception& e) {
        std::cerr << "tarnwick_art: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
