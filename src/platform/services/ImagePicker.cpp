#include "platform/services/ImagePicker.h"

#include "platform/automation/Script.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace tw {
namespace {
ImagePicker::Picked& Waiting() {
    static ImagePicker::Picked waiting;
    return waiting;
}
ImagePicker::Chooser& ChooserView() {
    static ImagePicker::Chooser chooser;
    return chooser;
}
ImageCropper::View& CropView() {
    static ImageCropper::View view;
    return view;
}
}  // namespace

void ImagePicker::Pick(const std::string& mimeType, const std::string& title, Picked done) {
    if (Waiting())
        Answer("");
    Debug::Log("Image picker open for " + mimeType + (title.empty() ? "" : " (" + title + ")"));
    tw::Waiting() = std::move(done);
    if (ChooserView())
        ChooserView()(mimeType);
}

void ImagePicker::SetChooser(Chooser chooser) {
    ChooserView() = std::move(chooser);
}

bool ImagePicker::Waiting() {
    return static_cast<bool>(tw::Waiting());
}

bool ImagePicker::Answer(const std::string& path) {
    Picked done = std::move(tw::Waiting());
    tw::Waiting() = nullptr;
    if (!done)
        return false;
    done(path);
    return true;
}

void ImagePicker::Reset() {
    tw::Waiting() = nullptr;
}

void ImagePicker::RegisterScriptCommands() {
    ScriptRunner::RegisterCommand("pick-image",
                                  [](ScriptRunner& r, const std::vector<std::string>& a) {
                                      if (a.size() != 1)
                                          return ScriptResult::Error("usage: pick-image FILE|none");
                                      if (!Answer(a[0] == "none" ? "" : a[0]))
                                          return ScriptResult::Error("no image picker is open");
                                      r.world().Tick();
                                      return ScriptResult::Ok();
                                  });
}

void ImageCropper::SetView(View view) {
    CropView() = std::move(view);
}

bool ImageCropper::Crop(const Bitmap& picture, const CropSettings& settings, Done done) {
    if (!CropView())
        return false;
    CropView()(picture, settings, std::move(done));
    return true;
}

}  // namespace tw
