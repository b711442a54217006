// What the state dump shows of start-up: how far it has come, where the content came from,
// and the counts of the content and picture catalogues.
#pragma once

#include <string>

struct StartupState {
    std::string step = "not started";  // "content", "language", "home screen", "done"
    float progress = 0;                // the progress bar, 0 to 1
    std::string contentSource;         // "stored file", "built-in copy" or "given text"
    std::string contentProblem;        // why the stored document was replaced, if it was

    static StartupState& Current();
};

// Adds "startup" and "content" to the state dump.
void RegisterStartupState();
