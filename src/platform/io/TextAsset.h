// A built-in text file as a scene holds it: the text is read from disk the first time it is
// asked for, so a scene that never uses it never reads it.
#pragma once

#include <memory>
#include <string>

namespace tw {

class TextAsset {
public:
    static std::shared_ptr<TextAsset> FromFile(std::string path);
    static std::shared_ptr<TextAsset> FromText(std::string text);

    // The file's text; empty (and logged) when it cannot be read.
    const std::string& text();
    // Whether the text has been asked for (and so the file read).
    bool loaded() const { return loaded_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string text_;
    bool loaded_ = false;
};

}  // namespace tw
