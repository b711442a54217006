// The lucky wheel: its button beside the level map and its panel, a wheel of prize segments
// (each a collider with its prize) that turns under a fixed pointer.
#include <cmath>
#include <numbers>

#include "content/ItemDescription.h"
#include "platform/engine/Physics2D.h"
#include "platform/ui/Builder.h"
#include "rewards/LuckySpin.h"
#include "scenes/Art.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"

namespace {

constexpr float kWheel = 820;                        // the wheel picture's side
constexpr float kSegmentRadius = kWheel / 2 * 0.8f;  // where the coloured segments end
constexpr float kBoardY = 80;

tw::Vec2 Polar(float radius, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    return {radius * std::cos(r), radius * std::sin(r)};
}

// Segment i is centred at i steps clockwise from the top.
void Segment(tw::GameObject* board, int i, int count, const WheelSegmentData& data) {
    const float step = 360.0f / static_cast<float>(count);
    const float centre = 90 - step * static_cast<float>(i);
    tw::GameObject* seg = tw::ui::MakeRect("Segment" + std::to_string(i), board, {0, 0}, {2, 2});
    auto* collider = seg->AddComponent<tw::PolygonCollider2D>();
    collider->points.push_back({0, 0});
    for (int s = 0; s <= 8; ++s)
        collider->points.push_back(
            Polar(kSegmentRadius, centre + step / 2 - step * static_cast<float>(s) / 8));
    auto* item = seg->AddComponent<ItemDescription>();
    item->itemTypes = data.itemTypes;
    item->value = data.value;
    item->sprite = art::Picture(data.sprite);

    const tw::Vec2 at = Polar(kSegmentRadius * 0.62f, centre);
    tw::GameObject* prize = tw::ui::MakeRect("Prize", seg, at, {150, 200});
    prize->transform.rotation = centre - 90;
    kit::Picture("Icon", prize, {0, 40}, {90, 90}, data.sprite)->preserveAspect = true;
    tw::Text* value = kit::Label("Value", prize, {0, -40}, {150, 60}, std::to_string(data.value),
                                 40, palette::kText);
    value->bold = true;
}

}  // namespace

void BuildLuckySpin(tw::GameObject* homePanel, tw::GameObject* popups, const WheelData& data) {
    tw::GameObject* panel = tw::ui::MakeFill("LuckySpinPanel", popups);
    panel->AddComponent<tw::Image>()->color = tw::Color(0.02f, 0.05f, 0.16f, 0.94f);
    kit::Label("Title", panel, {0, 760}, {900, 110}, "Lucky wheel", 64, palette::kGold,
               "strRouletteButton")
        ->bold = true;
    homekit::CloseButton(panel, panel, {440, 760}, 110);
    tw::Ref<tw::GameObject> panelRef = panel;

    tw::GameObject* board = tw::ui::MakeRect("Board", panel, {0, kBoardY}, {kWheel, kWheel});
    kit::Picture("Wheel", board, {0, 0}, {kWheel, kWheel}, "wheel")->raycastTarget = false;
    const int count = static_cast<int>(data.segments.size());
    for (int i = 0; i < count; ++i)
        Segment(board, i, count, data.segments[i]);
    tw::Image* pointer =
        kit::Picture("Pointer", panel, {0, kBoardY + kWheel / 2 + 10}, {120, 154}, "wheel_pointer");
    pointer->preserveAspect = true;
    // The probe starts on the rim under the pointer's tip and reaches into the segments.
    tw::GameObject* probe =
        tw::ui::MakeRect("Probe", panel, {0, kBoardY + kSegmentRadius + 20}, {4, 4});

    tw::GameObject* controls = tw::ui::MakeRect("Controls", panel, {0, -520}, {900, 300});
    tw::Button* spin = kit::TextButton("SpinButton", controls, {0, 0}, {480, 160}, "SPIN",
                                       "button_gold_normal", nullptr, "strRouletteSpinButton");
    tw::GameObject* price = tw::ui::MakeRect("Price", controls, {0, -130}, {400, 80});
    kit::Picture("Coin", price, {-80, 0}, {64, 64}, "coin")->preserveAspect = true;
    tw::Text* priceText = kit::Label("Amount", price, {40, 0}, {200, 70}, "", 48, palette::kGold);

    tw::GameObject* prize = tw::ui::MakeFill("PrizePanel", panel);
    prize->AddComponent<tw::Image>()->color = homelook::kDim;
    tw::GameObject* card = homekit::Card("Card", prize, {760, 720});
    kit::Label("Title", card, {0, 260}, {680, 100}, "You won!", 60, palette::kGold,
               "strYouWonTitle")
        ->bold = true;
    tw::Image* prizeImage = kit::Picture("Picture", card, {0, 60}, {240, 240}, "");
    prizeImage->preserveAspect = true;
    tw::Text* prizeAmount =
        kit::Label("Amount", card, {0, -120}, {500, 100}, "", 72, palette::kGold);
    prizeAmount->bold = true;
    tw::Button* claim = kit::TextButton("Claim", card, {-180, -260}, {320, 140}, "Claim",
                                        "button_green_normal", nullptr, "strWelcomeGiftButton");
    tw::Button* twice = kit::TextButton("Double", card, {180, -260}, {320, 140}, "x2",
                                        "button_gold_normal", nullptr);
    kit::Picture("Video", twice->gameObject(), {-95, 4}, {64, 64}, "icon_video")->raycastTarget =
        false;
    prize->SetActive(false);
    panel->SetActive(false);

    // The wheel keeps turning when its panel is closed; its prize waits for the panel.
    auto* wheel = tw::NewObject("LuckySpin", popups)->AddComponent<LuckySpin>();
    wheel->coin_required = data.coin_required;
    wheel->ray_length = data.ray_length;
    wheel->spinBoard = board;
    wheel->picker_spwan_point = probe;
    wheel->coin_required_text = priceText;
    wheel->reward_pop_screen = prize;
    wheel->reward_amount_text = prizeAmount;
    wheel->reward_item_image = prizeImage;
    tw::Ref<LuckySpin> wheelRef = wheel;
    spin->onClick.Connect(spin->gameObject(), [wheelRef] {
        if (wheelRef)
            wheelRef->Spin();
    });
    claim->onClick.Connect(claim->gameObject(), [wheelRef] {
        if (wheelRef)
            wheelRef->Claim();
    });
    twice->onClick.Connect(twice->gameObject(), [wheelRef] {
        if (wheelRef)
            wheelRef->WatchForDouble();
    });

    tw::Image* face = kit::Picture("LuckySpinButton", homePanel, {484, 500}, {160, 220},
                                   "panel_dark", palette::kNight);
    kit::Picture("Wheel", face->gameObject(), {0, 30}, {130, 130}, "wheel")->raycastTarget = false;
    kit::Label("Label", face->gameObject(), {0, -70}, {150, 56}, "Spin", 34, palette::kGold,
               "strRouletteSpinButton")
        ->raycastTarget = false;
    auto* open = face->gameObject()->AddComponent<tw::Button>();
    open->targetGraphic = face;
    open->onClick.Connect(face->gameObject(), [panelRef] {
        if (!panelRef)
            return;
        panelRef->SetActive(true);
        panelRef->SetAsLastSibling();
    });
}
