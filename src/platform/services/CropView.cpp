#include "platform/services/CropView.h"

#include <algorithm>

namespace tw {

void CropView::Install() {
    Ref<CropView> self = this;
    ImageCropper::SetView(
        [self](const Bitmap& bitmap, const CropSettings& settings, ImageCropper::Done done) {
            if (self)
                self->Open(bitmap, settings, std::move(done));
            else if (done)
                done(std::nullopt);
        });
}

float CropView::Scale() const {
    const int larger = std::max(bitmap_.width, bitmap_.height);
    return larger > 0 ? area / static_cast<float>(larger) : 1;
}

void CropView::Open(const Bitmap& bitmap, const CropSettings&, ImageCropper::Done done) {
    if (done_)
        done_(std::nullopt);
    bitmap_ = bitmap;
    done_ = std::move(done);
    // The largest square in the middle of the picture.
    selSide = std::min(bitmap_.width, bitmap_.height);
    selX = (bitmap_.width - selSide) / 2;
    selY = (bitmap_.height - selSide) / 2;
    if (picture) {
        picture->sprite = Sprite::FromPng("crop", EncodePng(bitmap_));
        picture->gameObject()->transform.sizeDelta = {bitmap_.width * Scale(),
                                                      bitmap_.height * Scale()};
    }
    Place();
    if (panel) {
        panel->SetActive(true);
        panel->SetAsLastSibling();
    }
}

void CropView::Place() {
    if (!selection)
        return;
    const float s = Scale();
    RectTransform& t = selection->transform;
    t.sizeDelta = {selSide * s, selSide * s};
    t.anchoredPosition = {(selX + selSide / 2.0f - bitmap_.width / 2.0f) * s,
                          -(selY + selSide / 2.0f - bitmap_.height / 2.0f) * s, 0};
}

void CropView::Move(Vec2 delta) {
    const float s = Scale();
    selX = std::clamp(selX + static_cast<int>(delta.x / s), 0, bitmap_.width - selSide);
    selY = std::clamp(selY - static_cast<int>(delta.y / s), 0, bitmap_.height - selSide);
    Place();
}

void CropView::Resize(Vec2 delta) {
    // The handle sits on the lower right corner: right and down grow the square.
    const float s = Scale();
    const int grow = static_cast<int>((delta.x - delta.y) / 2 / s);
    const int most = std::min(bitmap_.width - selX, bitmap_.height - selY);
    selSide = std::clamp(selSide + grow, std::min(kMinSide, most), most);
    Place();
}

void CropView::Confirm() {
    if (panel)
        panel->SetActive(false);
    ImageCropper::Done done = std::move(done_);
    done_ = nullptr;
    if (done)
        done(CropSquare(bitmap_, selX, selY, selSide));
}

void CropView::Cancel() {
    if (panel)
        panel->SetActive(false);
    ImageCropper::Done done = std::move(done_);
    done_ = nullptr;
    if (done)
        done(std::nullopt);
}

}  // namespace tw
