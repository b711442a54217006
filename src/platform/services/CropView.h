// The image cropping view: the picked picture fitted into a square area with a square
// selection over it; dragging the selection moves it, dragging its corner handle resizes it,
// and the view reports the selected square of the picture's pixels or a cancel.
#pragma once

#include "platform/engine/World.h"
#include "platform/services/ImagePicker.h"
#include "platform/ui/Graphic.h"

namespace tw {

class CropView : public Component {
public:
    Ref<GameObject> panel;      // shown while the view is open
    Ref<Image> picture;         // centred in the area
    Ref<GameObject> selection;  // its rectangle is kept over the chosen square
    float area = 900;           // side of the area the picture is fitted into (design units)
    static constexpr int kMinSide = 32;  // the smallest square, in picture pixels

    // Installs this view as the game's image cropping view.
    void Install();
    void Open(const Bitmap& bitmap, const CropSettings& settings, ImageCropper::Done done);
    // A drag of the selection or of its handle, by `delta` design units.
    void Move(Vec2 delta);
    void Resize(Vec2 delta);
    void Confirm();
    void Cancel();

    // The selected square in picture pixels.
    int selX = 0, selY = 0, selSide = 0;

private:
    void Place();
    float Scale() const;
    Bitmap bitmap_;
    ImageCropper::Done done_;
};

}  // namespace tw
