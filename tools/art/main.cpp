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
    std::cerr << "usage: tarnwick_art --out ASSET_DIR --font FONT.ttf [--sheet SHEET.png]\n";
    return 2;
}

// Runs every job on a few threads, each into its own catalogue, and merges them in job order
// so the manifest is the same whatever the timing.
void RunJobs(tw::art::Catalog& catalog, const std::string& out, const tw::raster::Font& font) {
    const auto jobs = tw::art::AllJobs();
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

}  // namespace

int main(int argc, char** argv) {
    std::string out, fontPath, sheet;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
        else if (!std::strcmp(argv[i], "--font"))
            fontPath = argv[i + 1];
        else if (!std::strcmp(argv[i], "--sheet"))
            sheet = argv[i + 1];
        else
            return Usage();
    }
    if (out.empty() || fontPath.empty() || argc % 2 == 0)
        return Usage();
    try {
        const tw::raster::Font font(fontPath);
        tw::art::Catalog catalog(out, font);
        RunJobs(catalog, out, font);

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
