#include "widgets/Fader.h"

#include "widgets/Overlay.h"

void Fader::OnLoad() {
    tw::CanvasGroup* group = fader.get();
    if (group)
        group->alpha = 0;
    tw::Ref<Fader> self = this;
    overlay::FadeTo(group, 1, fadeTime, [self] {
        if (!self)
            return;
        for (auto& obj : self->currentCanvas)
            if (obj)
                obj->SetActive(false);
        for (auto& obj : self->nextCanvas)
            if (obj)
                obj->SetActive(true);
        overlay::FadeTo(self->fader.get(), 0, self->fadeTime, nullptr);
    });
}
