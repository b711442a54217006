// The sound generator: synthesises the 23 interface sounds (one WAV each, named by its sound
// identifier) and the two music loops into an audio folder, and, when asked, a picture of
// their waveforms.
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <thread>

#include "Effects.h"
#include "Music.h"
#include "Sheet.h"
#include "Wav.h"
#include "raster/Png.h"

namespace {

int Usage() {
    std::cerr << "usage: tarnwick_sound --out AUDIO_DIR [--sheet SHEET.png --font FONT.ttf]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, sheet, font;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
        else if (!std::strcmp(argv[i], "--sheet"))
            sheet = argv[i + 1];
        else if (!std::strcmp(argv[i], "--font"))
            font = argv[i + 1];
        else
            return Usage();
    }
    if (out.empty() || argc % 2 == 0 || sheet.empty() != font.empty())
        return Usage();
    try {
        using namespace tw::sound;
        // The loops take longest: make them beside the effects.
        Signal home, match;
        std::thread homeThread([&] { home = HomeMusic(); });
        std::thread matchThread([&] { match = MatchMusic(); });
        const auto effects = MakeEffects();
        homeThread.join();
        matchThread.join();

        std::vector<std::pair<std::string, const Signal*>> all;
        for (const auto& e : effects)
            all.emplace_back(e.name, &e.signal);
        all.emplace_back("music_home", &home);
        all.emplace_back("music_match", &match);
        for (const auto& [name, signal] : all)
            WriteWav(*signal, out + "/" + name + ".wav");
        if (!sheet.empty())
            tw::raster::WritePng(WaveformSheet(all, tw::raster::Font(font)), sheet);
        std::cout << "tarnwick_sound: " << effects.size() << " sounds, 2 music loops\n";
    } catch (const std::exception& e) {
        std::cerr << "tarnwick_sound: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
