// A sound as the game holds it: a name, the file it comes from and its length. Samples are
// decoded by whichever audio backend plays it.
#pragma once

#include <memory>
#include <string>

namespace tw {

struct AudioClip {
    std::string name;
    std::string path;  // a WAV or Ogg file
    float length = 0;  // seconds; 0 when the file's header gives none

    // A clip for a file; the length is read from a WAV or Ogg (Vorbis, Opus) header.
    static std::shared_ptr<AudioClip> FromFile(const std::string& name, const std::string& path);
    // A clip of the asset folder's "audio" folder by name, the extension (".wav", ".ogg")
    // optional; nothing (and a debug line) when there is no such file.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace tw
