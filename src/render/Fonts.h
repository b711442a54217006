// The typefaces labels are drawn with, found among the system's fonts: a Latin sans-serif, an
// Arabic one for the presentation forms, and a wide-coverage fallback; each opened once per
// style and pixel size.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tw::render {

class Fonts {
public:
    enum Face { Latin, Arabic, Fallback, kFaces };

    // The shared set (fonts searched for once per run). SDL_ttf must be initialised.
    static Fonts& Shared();
    ~Fonts();

    // Nothing when the face's file was not found or cannot be opened.
    TTF_Font* Get(Face face, bool bold, bool italic, int pixels);
    // The files in use, for the log and the report of a run.
    std::vector<std::string> Files() const;
    bool Any() const;
    // The first face that was found: what characters no face has are drawn with.
    Face Primary() const;

    // A run of text that one face draws.
    struct Run {
        Face face;
        std::string text;
    };
    // The text cut into runs by the first face that has each character; a character that
    // the current run's face has stays in that run (spaces, digits, punctuation).
    std::vector<Run> Runs(std::string_view text, bool bold, bool italic, int pixels);

private:
    Fonts();
    struct File {
        std::string regular, bold;
    };
    File files_[kFaces];
    std::map<std::tuple<int, bool, bool, int>, TTF_Font*> open_;
};

}  // namespace tw::render
