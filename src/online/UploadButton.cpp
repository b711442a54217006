#include "online/UploadButton.h"

#include "online/ImageUpload.h"

void UploadButton::Start() {
    if (!button)
        return;
    tw::Ref<UploadButton> self = this;
    button->onClick.Connect(gameObject(), [self] {
        if (self)
            self->UploadImage();
    });
}

void UploadButton::UploadImage() {
    // The largest picture side kept from the picked file.
    if (ImageUpload* upload = ImageUpload::Instance.get())
        upload->GetDeviceImage(2048);
}
