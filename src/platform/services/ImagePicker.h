// The system image picker and the image cropping view, as the game asks for them. A pick is
// answered by the front-end (a file dropped onto the window) or by the automation script's
// "pick-image" command; the cropping view is a screen of the game, installed by the scenes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/Bitmap.h"

namespace tw {

class ImagePicker {
public:
    // `done` runs on the main thread with the picked file's path, or empty for none.
    using Picked = std::function<void(const std::string& path)>;

    // Asks for a picture of `mimeType` ("image/*"); a pick still waiting is answered with none.
    static void Pick(const std::string& mimeType, const std::string& title, Picked done);
    static bool Waiting();
    // Answers the waiting pick (empty: the player picked nothing); false when none waits.
    static bool Answer(const std::string& path);
    static void Reset();
    // The script command "pick-image FILE|none": answers the waiting pick, then a frame runs.
    static void RegisterScriptCommands();
    // What shows the player the files to pick from (installed by the screens); called with
    // the asked type when a pick starts. The pick stays open until answered.
    using Chooser = std::function<void(const std::string& mimeType)>;
    static void SetChooser(Chooser chooser);
};

struct CropSettings {
    bool ovalSelection = false;
    bool autoZoom = false;
    bool transparentBackground = true;
    float aspectRatio = 1;  // width / height of the selection; 0: free
    bool keepCroppedSize = true;
};

class ImageCropper {
public:
    // With the cropped picture, or none when the player cancelled.
    using Done = std::function<void(std::optional<Bitmap> cropped)>;
    using View = std::function<void(const Bitmap& picture, const CropSettings& settings, Done)>;

    static void SetView(View view);
    // Opens the view; false (and `done` is not called) when no view is installed.
    static bool Crop(const Bitmap& picture, const CropSettings& settings, Done done);
};

}  // namespace tw
