#include "platform/services/ads/AdViews.h"

#include <cmath>

#include "platform/engine/World.h"
#include "platform/ui/Builder.h"

namespace tw::detail {
namespace {

constexpr int kAdCanvasOrder = 10000;  // above every screen of the game

GameObject* AdCanvas() {
    World& w = World::Current();
    for (auto* root : w.RootObjects())
        if (root->name == "AdCanvas" && !root->destroyRequested())
            return root;
    auto* canvas = ui::MakeCanvas("AdCanvas", kAdCanvasOrder);
    w.DontDestroyOnLoad(canvas);
    return canvas;
}

std::string Title(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Test ad: interstitial";
        case AdFormat::Rewarded:
            return "Test ad: rewarded video";
        case AdFormat::RewardedInterstitial:
            return "Test ad: rewarded interstitial";
        case AdFormat::AppOpen:
            return "Test ad: welcome back";
        case AdFormat::Banner:
            break;
    }
    return "Test ad";
}

}  // namespace

GameObject* MakeBannerStrip(float heightPixels) {
    World& w = World::Current();
    // Screen pixels to design units of the canvas.
    float scale = w.screenHeight > 0 ? w.designRect.h / w.screenHeight : 1.f;
    auto* strip = NewObject("Banner", AdCanvas());
    auto& t = strip->transform;
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    t.pivot = {0.5f, 0};
    t.sizeDelta = {0, heightPixels * scale};
    strip->AddComponent<Image>()->color = Color::Hex(0xf2f2f2);
    auto* label = ui::MakeFill("Text", strip)->AddComponent<Text>();
    label->text = "Test ad";
    label->fontSize = 40;
    label->color = Color::Hex(0x333333);
    return strip;
}

GameObject* MakeFullScreenPanel(AdFormat format, std::function<void()> onClose) {
    auto* panel = ui::MakeFill("FullScreenAd", AdCanvas());
    // The backdrop catches every press, so nothing of the game below can be touched.
    panel->AddComponent<Image>()->color = Color::Hex(0x101820);
    ui::MakeText("Title", panel, {0, 300}, {1000, 160}, Title(format), 64);
    ui::MakeText("Countdown", panel, {0, 0}, {1000, 160}, "", 56, Color::Hex(0xffd54a));
    auto* close =
        ui::MakeButton("Close", panel, {420, 840}, {180, 120}, "Close", Color::Hex(0x444c56), 40);
    close->onClick.Connect(close, std::move(onClose));
    return panel;
}

void ShowCountdown(GameObject* panel, AdFormat format, double remaining) {
    auto* label = panel ? panel->FindChild("Countdown") : nullptr;
    auto* text = label ? label->GetComponent<Text>() : nullptr;
    if (!text)
        return;
    bool rewarded = IsRewardedFormat(format);
    if (remaining > 0) {
        int seconds = static_cast<int>(std::ceil(remaining));
        text->text = (rewarded ? "Reward in " : "Ad ends in ") + std::to_string(seconds);
    } else {
        text->text = rewarded ? "Reward earned" : "Ad finished";
    }
}

}  // namespace tw::detail
