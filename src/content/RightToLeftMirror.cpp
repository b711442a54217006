#include "content/RightToLeftMirror.h"

#include "content/LanguageManager.h"

namespace {

tw::TextAnchor Turned(tw::TextAnchor a) {
    switch (a) {
        case tw::TextAnchor::UpperLeft:
            return tw::TextAnchor::UpperRight;
        case tw::TextAnchor::UpperRight:
            return tw::TextAnchor::UpperLeft;
        case tw::TextAnchor::MiddleLeft:
            return tw::TextAnchor::MiddleRight;
        case tw::TextAnchor::MiddleRight:
            return tw::TextAnchor::MiddleLeft;
        case tw::TextAnchor::LowerLeft:
            return tw::TextAnchor::LowerRight;
        case tw::TextAnchor::LowerRight:
            return tw::TextAnchor::LowerLeft;
        default:
            return a;
    }
}

void CollectLabels(tw::GameObject* obj, std::vector<tw::Text*>& out) {
    if (auto* label = obj->GetComponent<tw::Text>())
        out.push_back(label);
    for (tw::GameObject* child : obj->children())
        CollectLabels(child, out);
}

void CollectBars(tw::GameObject* obj, std::vector<tw::Image*>& out) {
    if (auto* image = obj->GetComponent<tw::Image>();
        image && image->type == tw::Image::Type::Filled &&
        image->fillMethod == tw::Image::FillMethod::Horizontal)
        out.push_back(image);
    for (tw::GameObject* child : obj->children())
        CollectBars(child, out);
}

bool RightToLeftChosen() {
    const LanguageManager* manager = LanguageManager::Instance.get();
    return manager && manager->selected_Language && manager->selected_Language->isRtl;
}

}  // namespace

void RightToLeftMirror::Start() {
    rotation_ = gameObject()->transform.rotation;
    for (tw::GameObject* child : gameObject()->children()) {
        const tw::RectTransform& t = child->transform;
        Placed p{child, t.anchorMin, t.anchorMax, t.pivot, t.anchoredPosition.x, {}};
        std::vector<tw::Text*> labels;
        CollectLabels(child, labels);
        for (tw::Text* label : labels)
            p.labels.emplace_back(label, label->alignment);
        placed_.push_back(std::move(p));
    }
    std::vector<tw::Image*> bars;
    CollectBars(gameObject(), bars);
    for (tw::Image* bar : bars)
        bars_.emplace_back(bar, bar->fillOrigin);
    LanguageManager::ChangeLanguage.Connect(this, [this] { Apply(); });
    Apply();
}

void RightToLeftMirror::Apply() {
    const bool rtl = RightToLeftChosen();
    if (rtl == mirrored_)
        return;
    mirrored_ = rtl;
    for (const Placed& p : placed_) {
        tw::GameObject* child = p.object.get();
        if (!child)
            continue;
        tw::RectTransform& t = child->transform;
        t.anchorMin.x = rtl ? 1 - p.anchorMax.x : p.anchorMin.x;
        t.anchorMax.x = rtl ? 1 - p.anchorMin.x : p.anchorMax.x;
        t.pivot.x = rtl ? 1 - p.pivot.x : p.pivot.x;
        t.anchoredPosition.x = rtl ? -p.x : p.x;
        for (const auto& [label, alignment] : p.labels)
            if (tw::Text* text = label.get())
                text->alignment = rtl ? Turned(alignment) : alignment;
    }
    for (const auto& [bar, origin] : bars_)
        if (tw::Image* image = bar.get())
            image->fillOrigin = rtl ? 1 - origin : origin;
    if (turnItself)
        gameObject()->transform.rotation = rtl ? rotation_ + 180 : rotation_;
}
