// The home screen's top bar.
#include "platform/ui/Builder.h"
#include "player/CoinCanvas.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"

namespace {

// A counter: its icon, its amount on a dark plate and a plus button beside it.
tw::GameObject* Counter(const std::string& name, tw::GameObject* parent, tw::Vec2 pos, float width,
                        const std::string& icon, tw::Text*& amount) {
    tw::Image* plate = kit::Picture(name, parent, pos, {width, 96}, "panel_dark", palette::kNight);
    tw::GameObject* p = plate->gameObject();
    // Positions count from the plate's centre. With a width of 290 the left edge is at -145 and
    // the icon's centre at -115, so the 96-wide icon spans -163 to -67 and juts 18 past the edge.
    kit::Picture("Icon", p, {-width / 2 + 30, 0}, {96, 96}, icon)->preserveAspect = true;
    // The label goes back through the reference so that BuildTopBar can hand it to CoinCanvas.
    amount = kit::Label("Amount", p, {30, 0}, {width - 130, 80}, "0", 46);
    amount->bold = true;
    return p;
}

}  // namespace

TopBarParts BuildTopBar(tw::GameObject* canvas) {
    TopBarParts parts;
    tw::GameObject* bar = tw::ui::MakeRect("TopBar", canvas, {0, 870}, {1080, 150});

    // The player level: a ring filling with experience around the level number.
    tw::Image* ring =
        kit::Picture("LevelRing", bar, {-460, 0}, {136, 136}, "option_letter", palette::kNight);
    tw::Image* fill = kit::Picture("LevelFill", ring->gameObject(), {0, 0}, {136, 136},
                                   "option_letter", palette::kGold);
    // The fill lies on a ring of the same picture and size. Starting at 0, it shows no gold until
    // a holder of levelBars raises it.
    fill->type = tw::Image::Type::Filled;
    fill->fillMethod = tw::Image::FillMethod::Radial360;
    fill->fillAmount = 0;
    // Made after the fill so that it covers its middle: 136 less 104 leaves a band of 16 on each
    // side as the visible ring.
    tw::Image* inner = kit::Picture("Inner", ring->gameObject(), {0, 0}, {104, 104},
                                    "option_letter", homelook::kCard);
    inner->raycastTarget = false;
    tw::Text* level = kit::Label("Level", ring->gameObject(), {0, 0}, {96, 80}, "1", 52);
    level->bold = true;
    parts.levelBars.push_back(fill);
    parts.levelLabels.push_back(level);

    tw::Text* coins = nullptr;
    tw::Text* gems = nullptr;
    parts.coinHolder = Counter("CoinHolder", bar, {-200, 0}, 290, "coin", coins);
    parts.gemHolder = Counter("GemHolder", bar, {120, 0}, 240, "gem", gems);
    // The coin counter alone gets a plus button. Its centre is at -200 + 150 = -50 on the bar, so
    // it ends at -18, just where the gem icon begins (120 - 90 - 48).
    tw::Button* getCoins = homekit::IconButton("GetCoins", parts.coinHolder, {150, 0}, {64, 64},
                                               "icon_plus", "button_green_normal", nullptr);
    parts.getCoinsButton = getCoins->gameObject();
    auto* counters = bar->AddComponent<CoinCanvas>();
    counters->coin_text = coins;
    counters->gem_text = gems;

    parts.achievementsButton = homekit::IconButton("AchievementsButton", bar, {345, 0}, {110, 110},
                                                   "icon_trophy", "button_blue_normal", nullptr);
    parts.settingsButton = homekit::IconButton("SettingsButton", bar, {470, 0}, {110, 110},
                                               "icon_settings", "button_blue_normal", nullptr);
    return parts;
}
