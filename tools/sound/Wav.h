// Writes signals as 16-bit PCM mono WAV files.
#pragma once

#include <string>

#include "Signal.h"

namespace tw::sound {

// Writes the signal to `path`, creating missing folders; throws std::runtime_error on failure.
void WriteWav(const Signal& signal, const std::string& path);

}  // namespace tw::sound
