#include "match/QuestionButton.h"

namespace {

void Fade(tw::Graphic* graphic) {
    if (graphic)
        graphic->color = {1, 1, 1, 0.2f};
}

void Opaque(tw::Graphic* graphic) {
    if (graphic)
        graphic->color.a = 1;
}

}  // namespace

void QuestionButton::ReduceAlphaColor() {
    Fade(ParentImage.get());
    Fade(DollarAmount.get());
    Fade(CoinImage.get());
    Fade(CoinAmount.get());
}

void QuestionButton::ResetAlphaColor() {
    if (auto* background = ParentImage.get())
        background->color = tw::Color::White();
    Opaque(DollarAmount.get());
    Opaque(CoinImage.get());
    Opaque(CoinAmount.get());
}
