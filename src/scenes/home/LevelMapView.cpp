// The level map of the home panel.
#include <array>

#include "content/ImageHolder.h"
#include "content/RightToLeftMirror.h"
#include "home/PlaybtnTracker.h"
#include "home/RandomCountAssigner.h"
#include "platform/ui/Builder.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/NewListLevels.h"
#include "scenes/Art.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"
#include "widgets/AutoScroll.h"
#include "widgets/DriftEffect.h"
#include "widgets/ScreenPop.h"

namespace {

// The column under the players online: the carousel with its cards, then the dots, prizes,
// fee and play button close beneath it, leaving the chest slots room above the tab bar.
constexpr float kCarouselY = 341, kCarouselHeight = 600;
// The cards drawn a little smaller than they are made, to fit the carousel.
constexpr float kCardScale = 0.9f;

// A repeatable spread of numbers in [0, 1) for placing pieces: the same screen every time,
// and the game's random generator left alone.
float Spread(int i, int salt) {
    // Mixes the piece number and the salt into one hash. Unsigned arithmetic wraps on overflow,
    // which is defined and needed here. The remainder by 10000 gives steps of 0.0001 from 0 to
    // 0.9999, so 1 is never reached. A different salt gives the same piece an unrelated number,
    // which is why each use below has its own salt.
    unsigned h = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h % 10000) / 10000.f;
}

// How the pieces of one weather effect look and move. A piece covers travel in about the given
// seconds, and pulse marks an effect whose pieces stay in place.
struct WeatherLook {
    ParticleTypes type;
    const char* name;
    tw::Vec2 size;
    tw::Color color;
    tw::Vec2 travel;  // design pixels per run
    float seconds;
    bool pulse;
};

// The direction of travel also decides where BuildWeather lets the pieces start. A negative y
// brings them in from above and an x over 600 from the left, so changing a travel value can move
// the start as well. Each entry carries its type, so the order of the table does not matter.
const std::array<WeatherLook, 5> kWeather = {{
    {ParticleTypes::Breeze, "Breeze", {90, 6}, {1, 1, 1, 0.35f}, {1300, 60}, 2.6f, false},
    {ParticleTypes::GreenLeaf,
     "GreenLeaf",
     {26, 16},
     tw::Color::Hex(0x6CC36A, 0.9f),
     {420, -1100},
     4.0f,
     false},
    {ParticleTypes::Rain,
     "Rain",
     {6, 46},
     tw::Color::Hex(0x9CC8F5, 0.7f),
     {-120, -1150},
     1.1f,
     false},
    {ParticleTypes::Snow, "Snow", {16, 16}, {1, 1, 1, 0.9f}, {80, -1100}, 5.0f, false},
    {ParticleTypes::Shine, "Shine", {22, 22}, tw::Color::Hex(0xF5C242, 0.9f), {0, 0}, 1.2f, true},
}};

// Builds all five effects with 14 pieces each and returns them with their types, so the level map
// can pick one by type. Every effect is left inactive.
std::vector<LevelParticle> BuildWeather(tw::GameObject* parent) {
    tw::GameObject* holder = tw::ui::MakeFill("Particles", parent);
    std::vector<LevelParticle> effects;
    for (const WeatherLook& look : kWeather) {
        tw::GameObject* obj = tw::ui::MakeFill(look.name, holder);
        obj->SetActive(false);
        auto* effect = obj->AddComponent<DriftEffect>();
        for (int i = 0; i < 14; ++i) {
            tw::Image* piece = tw::ui::MakeImage("Piece", obj, {}, look.size, look.color);
            piece->raycastTarget = false;
            // A starting point anywhere from -560 to 560 across and -600 to 800 up. Pulsing pieces
            // keep it; the others have one or both values replaced below.
            tw::Vec3 from{-560 + 1120 * Spread(i, 1), -600 + 1400 * Spread(i, 2), 0};
            // Falling pieces start between 560 and 860 up. Rain drops 1150, so its pieces end
            // between -590 and -290.
            if (!look.pulse) {
                // Runs start beyond the edge the pieces come from.
                if (look.travel.y < 0)
                    from.y = 560 + 300 * Spread(i, 3);
                // Of the table above only Breeze, with 1300, passes this test. It starts between
                // -1000 and -700 and so ends between 300 and 600. GreenLeaf drifts just 420
                // sideways and keeps its spread across the screen.
                if (look.travel.x > 600)
                    from.x = -700 - 300 * Spread(i, 3);
            }
            tw::Vec3 to{from.x + look.travel.x, from.y + look.travel.y, 0};
            // The first time lies between 0.8 and 1.2 of the effect's seconds, so Rain with 1.1
            // gets 0.88 to 1.32. The second lies between 0 and one full run. Both differ from
            // piece to piece, so that the pieces do not move as one block.
            effect->pieces.push_back({piece->gameObject(), from, to,
                                      look.seconds * (0.8f + 0.4f * Spread(i, 4)),
                                      look.seconds * Spread(i, 5), look.pulse});
        }
        effects.push_back({obj, look.type});
    }
    return effects;
}

// One level's panel: its card in the level's colour, the landmark, the name, and the lock
// and completion marks.
tw::GameObject* LevelPanel(tw::GameObject* parent) {
    tw::GameObject* obj = tw::NewObject("Level", parent);
    // As wide as the carousel's view, so one panel fills it and the next lies just outside.
    obj->transform.sizeDelta = {1080, 0};
    auto* panel = obj->AddComponent<LevelPannelPrefab>();
    tw::Image* card = kit::Picture("Card", obj, {0, 0}, {780, 660}, "card");
    panel->background_image = card;
    tw::GameObject* c = card->gameObject();
    // The scale covers everything inside the card, so the positions below are in the card's
    // unscaled pixels. The height becomes 660 * 0.9 = 594, which fits the carousel's 600.
    c->transform.localScale = {kCardScale, kCardScale, 1};
    tw::Image* landmark = kit::Picture("Landmark", c, {0, -50}, {500, 500}, "");
    landmark->preserveAspect = true;
    landmark->raycastTarget = false;
    panel->landmark_image = landmark;
    tw::Text* title = kit::Label("Title", c, {0, 260}, {700, 100}, "", 60);
    title->bold = true;
    panel->title_text = title;

    // The lock shades the whole card in the card's own shape, below the title, and says
    // what opening the level costs.
    tw::Image* lock = kit::Picture("Lock", c, {0, 0}, {780, 660}, "card", {0, 0, 0, 0.5f});
    // The shade lets touches through, so a drag that begins on a locked card is not caught by it.
    lock->raycastTarget = false;
    kit::Picture("Padlock", lock->gameObject(), {0, 10}, {200, 200}, "icon_lock")->raycastTarget =
        false;
    tw::Image* plate = kit::Picture("ReasonPlate", lock->gameObject(), {0, -240}, {740, 130},
                                    "panel_dark", {0.02f, 0.04f, 0.12f, 0.85f});
    plate->raycastTarget = false;
    tw::Text* reason = kit::Label("Reason", plate->gameObject(), {0, 0}, {700, 116}, "", 38);
    reason->raycastTarget = false;
    panel->lock_text = reason;
    // Padlock, plate and reason are children of the shade, so switching this one object shows or
    // hides them all.
    panel->lock_indicator = lock->gameObject();
    // The lock was made after the title and would be drawn over it. Moving the title to the end
    // keeps the name readable on a locked card.
    title->gameObject()->SetAsLastSibling();

    // In the card's corner beside the landmark, clear of the name.
    tw::Image* done = kit::Picture("Completed", c, {315, 150}, {110, 110}, "badge_tick");
    done->raycastTarget = false;
    // A new panel shows the lock and hides the completion mark until its owner sets them for the
    // level.
    done->gameObject()->SetActive(false);
    panel->completion_indicator = done->gameObject();
    return obj;
}

// The template for one page dot. Swipe is given the row that holds the dots and the colours for
// them.
tw::GameObject* Dot(tw::GameObject* parent) {
    tw::Image* dot = kit::Picture("Dot", parent, {0, 0}, {30, 30}, "option_letter");
    dot->raycastTarget = false;
    return dot->gameObject();
}

// Returns a template with its own copy of the data, so it outlives the editor data it came from.
// Unlike the chest rows, it sets no amount: that differs from level to level.
tw::ObjectTemplate PrizeDisplay(const PrizeTemplateData& data) {
    return [data](tw::GameObject* parent) {
        tw::GameObject* obj = tw::NewObject("Prize", parent);
        obj->transform.sizeDelta = {300, 96};
        kit::Picture("Icon", obj, {-100, 0}, {88, 88}, data.icon)->preserveAspect = true;
        tw::Text* amount = kit::Label("Amount", obj, {50, 0}, {210, 90}, "", 52, palette::kGold);
        amount->bold = true;
        amount->alignment = tw::TextAnchor::MiddleLeft;
        auto* prize = obj->AddComponent<PrizeItem>();
        // The number is cast straight to the enum, so the data must hold one of PrizeType's
        // values.
        prize->type = static_cast<PrizeType>(data.type);
        prize->currency_string = data.currency_string;
        prize->amt_text = amount;
        return obj;
    };
}

// A strip of flags that glides back and forth on its own.
void BuildFlagRibbon(tw::GameObject* parent) {
    tw::Image* view =
        kit::Picture("FlagRibbon", parent, {0, 745}, {1080, 84}, "", {0, 0, 0, 0.18f});
    tw::GameObject* v = view->gameObject();
    v->AddComponent<tw::RectMask>();
    auto* scroll = v->AddComponent<tw::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    // The player cannot drag the ribbon. It is moved through the scrollbar made below.
    scroll->interactable = false;
    tw::GameObject* row = tw::NewObject("Flags", v);
    // The row is fixed to the left edge and stretched to the height of the view. With its pivot on
    // the left too, it grows to the right as flags are added, and the first flag stays at the
    // start.
    row->transform.anchorMin = {0, 0};
    row->transform.anchorMax = {0, 1};
    row->transform.pivot = {0, 0.5f};
    row->transform.sizeDelta = {0, 0};
    auto* layout = row->AddComponent<tw::LayoutGroup>();
    layout->axis = tw::LayoutGroup::Axis::Horizontal;
    layout->align = tw::LayoutGroup::Align::Start;
    layout->spacing = 18;
    layout->padding = 18;
    layout->fitContent = true;
    scroll->content = row;
    // Without the holder or its component the ribbon stays empty and the rest of the screen is
    // still built.
    if (tw::GameObject* holder = tw::Find("ImageHolder"))
        if (auto* pictures = holder->GetComponent<ImageHolder>()) {
            size_t shown = 0;
            for (const tw::SpritePtr& flag : pictures->wordImagesList) {
                // The count is compared before it is raised, so exactly 40 flags are made and the
                // next one ends the loop. They need 40 * 96 + 39 * 18 + 2 * 18 = 4578 pixels, well
                // over the view's 1080, so there is enough to glide over.
                if (shown++ == 40)
                    break;
                tw::ui::MakeImage("Flag", row, {}, {96, 64}, tw::Color::White(), flag)
                    ->raycastTarget = false;
            }
        }
    // Lays out the flags at once, so the row has its full width before the scrollbar and the glide
    // are attached.
    layout->Arrange();
    tw::GameObject* barObj = tw::ui::MakeRect("RibbonBar", v, {0, -40}, {1080, 4});
    // The bar is never meant to be seen. It only links the two: AutoScroll moves the bar, and the
    // scroll view follows it as its horizontal scrollbar.
    barObj->SetActive(false);
    auto* bar = barObj->AddComponent<tw::Scrollbar>();
    scroll->horizontalScrollbar = bar;
    auto* glide = v->AddComponent<AutoScroll>();
    glide->scroll_bar = bar;
    glide->scroll_speed = 0.02f;
}

}  // namespace

// Builds the home panel's map from top to bottom and fills a NewListLevels with the parts and the
// level data. That component lives on an object of its own, outside homePanel.
// BuildUnlockConfirmation needs the returned pointer, so it has to be called afterwards.
NewListLevels* BuildLevelMap(tw::GameObject* homePanel, const LevelEditorData& data) {
    tw::Ref<NewListLevels> map;
    auto* levels = tw::NewObject("LevelMap")->AddComponent<NewListLevels>();
    // The button handlers below capture this reference and not the raw pointer, so a press after
    // the map is gone does nothing.
    map = levels;

    // Made first, so the particles lie beneath the ribbon, carousel and buttons that are added to
    // the same parent later.
    levels->levelParticles = BuildWeather(homePanel);
    BuildFlagRibbon(homePanel);

    // The count and its words, in the reading order of the language.
    tw::GameObject* onlineRow =
        tw::ui::MakeRect("PlayersOnlineRow", homePanel, {0, 672}, {800, 50});
    onlineRow->AddComponent<RightToLeftMirror>();
    tw::Text* online =
        kit::Label("PlayersOnline", onlineRow, {-110, 0}, {200, 50}, "", 36, palette::kGold);
    online->alignment = tw::TextAnchor::MiddleRight;
    auto* count = online->gameObject()->AddComponent<RandomCountAssigner>();
    count->label = online;
    count->keepForRun = true;
    kit::Label("PlayersOnlineText", onlineRow, {160, 0}, {300, 50}, "players online", 36,
               homelook::kMuted, "strPlayersOnline")
        ->alignment = tw::TextAnchor::MiddleLeft;

    // The carousel: a clipped horizontal scroll view whose content holds the panels.
    tw::Image* viewImage = kit::Picture("Carousel", homePanel, {0, kCarouselY},
                                        {1080, kCarouselHeight}, "", tw::Color::Clear());
    tw::GameObject* view = viewImage->gameObject();
    view->AddComponent<tw::RectMask>();
    auto* scroll = view->AddComponent<tw::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    tw::GameObject* content = tw::NewObject("Content", view);
    // Fixed to the left edge and stretched in height, so the content extends to the right from the
    // first panel. The panels come from panelTemplate and are not built here.
    content->transform.anchorMin = {0, 0};
    content->transform.anchorMax = {0, 1};
    content->transform.pivot = {0, 0.5f};
    content->transform.sizeDelta = {0, 0};
    scroll->content = content;

    tw::GameObject* dots = tw::ui::MakeRect("Dots", homePanel, {0, 10}, {1000, 40});
    auto* dotRow = dots->AddComponent<tw::LayoutGroup>();
    dotRow->axis = tw::LayoutGroup::Axis::Horizontal;
    dotRow->spacing = 16;

    auto* swipe = view->AddComponent<Swipe>();
    swipe->scroll = scroll;
    swipe->pictureRow = dots;
    // Both colours are needed. With fewer than two in the data, Swipe keeps the colours it already
    // has.
    if (data.colors.size() >= 2)
        swipe->colors = {ParseColor(data.colors[0], homelook::kMuted),
                         ParseColor(data.colors[1], palette::kGold)};
    levels->swipe = swipe;
    levels->panelParent = content;
    levels->dotParent = dots;
    // Both templates are plain functions that the map calls with a parent, once it knows how many
    // levels to show.
    levels->panelTemplate = LevelPanel;
    levels->dotTemplate = Dot;

    tw::GameObject* prizes = tw::ui::MakeRect("Prizes", homePanel, {0, -75}, {1000, 100});
    auto* prizeRow = prizes->AddComponent<tw::LayoutGroup>();
    prizeRow->axis = tw::LayoutGroup::Axis::Horizontal;
    prizeRow->spacing = 30;
    // The row starts empty. Its displays come from the prize_items templates filled in at the end
    // of this function.
    levels->prizeParent = prizes;

    // The fee with its stake buttons.
    tw::GameObject* fee = tw::ui::MakeRect("Fee", homePanel, {0, -195}, {900, 110});
    fee->AddComponent<RightToLeftMirror>();
    kit::Label("EntryFee", fee, {0, 62}, {500, 40}, "Entry fee", 34, homelook::kMuted,
               "strEntryFee");
    tw::Image* coin = kit::Picture("Coin", fee, {-120, -6}, {80, 80}, "coin");
    coin->preserveAspect = true;
    levels->priceCoinIcon = coin->gameObject();
    tw::Text* price = kit::Label("Price", fee, {50, -6}, {260, 90}, "", 56, palette::kGold);
    price->bold = true;
    price->alignment = tw::TextAnchor::MiddleLeft;
    levels->priceText = price;
    tw::Button* minus =
        kit::TextButton("StakeDown", fee, {-360, -6}, {130, 110}, "-", "button_blue_normal", [map] {
            if (map)
                map->BetModifier(-1);
        });
    tw::Button* plus =
        kit::TextButton("StakeUp", fee, {360, -6}, {130, 110}, "+", "button_blue_normal", [map] {
            if (map)
                map->BetModifier(+1);
        });
    // The two stake buttons are handed over together so the map can treat them as a pair, with
    // minus first and plus second.
    levels->adders_subs = {minus->gameObject(), plus->gameObject()};

    // The button is made without a handler because its handler needs the tracker, and the tracker
    // can only be added once the button exists.
    tw::Button* play = kit::TextButton("PlayButton", homePanel, {0, -340}, {540, 150}, "PLAY",
                                       "button_gold_normal", nullptr, "strPlayButton");
    tw::Ref<PlaybtnTracker> tracker = play->gameObject()->AddComponent<PlaybtnTracker>();
    // A press that asks for a rating stays on the screen; the next one plays.
    play->onClick.Connect(play->gameObject(), [map, tracker] {
        // With no tracker the press goes straight to the level. When the tracker reports that it
        // will ask, LoadLevel is skipped for this press.
        if (map && !(tracker && tracker->WillAsk()))
            map->LoadLevel();
    });

    // This button has the same place and size as the play button, so only one of the two should
    // show. It starts off, and the map receives it as lockedPlayButton.
    tw::Button* unlock = kit::TextButton(
        "UnlockButton", homePanel, {0, -340}, {540, 150}, "", "button_green_normal",
        [map] {
            if (map)
                map->AskToBuyLevel();
        },
        "strUnlockLevelButton");
    tw::GameObject* u = unlock->gameObject();
    // The button's own label is the only text in it at this point. Looking it up after the gem
    // price is added could find the wrong one.
    tw::Text* unlockLabel = u->GetComponentInChildren<tw::Text>();
    unlockLabel->text = "UNLOCK";
    // Shifts the label to the left: 260 wide and centred on -70, it spans -200 to 60 and leaves
    // the right side for the gem and its price.
    unlockLabel->gameObject()->transform.anchoredPosition = {-70, 6, 0};
    unlockLabel->gameObject()->transform.sizeDelta = {260, 110};
    kit::Picture("Gem", u, {110, 6}, {72, 72}, "gem")->raycastTarget = false;
    tw::Text* gems = kit::Label("GemPrice", u, {200, 6}, {120, 90}, "", 48);
    gems->bold = true;
    gems->alignment = tw::TextAnchor::MiddleLeft;
    levels->lockedPriceText = gems;
    levels->lockedPlayButton = u;
    u->SetActive(false);

    // From here on the level data is copied into the map, so the caller's data may go away
    // afterwards.
    levels->level_cost = data.level_cost;
    levels->MANUAL_LVL_COST_GEMS.assign(data.MANUAL_LVL_COST_GEMS.begin(),
                                        data.MANUAL_LVL_COST_GEMS.end());
    // Each reward list keeps its level's name and the order of its pairs.
    for (const LevelRewardsData& rewards : data.MANUAL_REWARD_LIST) {
        ManualLevelCreation level{rewards.level_name, {}};
        for (const RewardPairData& pair : rewards.rewardList)
            level.rewardList.push_back({pair.x, pair.y});
        levels->MANUAL_REWARD_LIST.push_back(std::move(level));
    }
    // One template per prize, in the order of the data, so a position in prize_items means the
    // same in both places.
    for (const PrizeTemplateData& prize : data.prize_items)
        levels->prize_items.push_back(PrizeDisplay(prize));
    // The landmark is looked up and the colour parsed here, once per level. The particle number is
    // cast to the same enum that marks the effects from BuildWeather, so it must be one of those
    // values for an effect to match.
    for (const LevelImageData& image : data.level_images)
        levels->lvl_img.level_images.push_back({image.name, art::Picture(image.land_mark),
                                                ParseColor(image.bg_color, palette::kPanel),
                                                static_cast<ParticleTypes>(image.particleType)});
    // With no clip named in the data, the map's clip is left unset.
    if (!data.lockedLevelClip.empty())
        levels->lockedLevelClip = tw::AudioClip::Load(data.lockedLevelClip);
    return levels;
}

// Builds the question before gems are spent and links it to the map from BuildLevelMap, which must
// not be null. The card and its text are stored in the map, so the map can fill in the wording and
// show the card.
tw::GameObject* BuildUnlockConfirmation(tw::GameObject* popups, NewListLevels* map) {
    ScreenPop* pop = homekit::PopupCard("UnlockConfirm", popups, {860, 560});
    tw::GameObject* card = pop->gameObject();
    kit::Label("Header", card, {0, 190}, {740, 100}, "Open this level?", 56, palette::kGold,
               "strOpenLevelQuestion")
        ->bold = true;
    map->unlockConfirmationText =
        kit::Label("Text", card, {0, 50}, {760, 120}, "", 44, palette::kText);
    tw::Ref<ScreenPop> popRef = pop;
    tw::Ref<NewListLevels> target = map;
    kit::TextButton(
        "Yes", card, {-190, -160}, {320, 140}, "Open", "button_green_normal",
        [popRef, target] {
            // The purchase runs first and the card closes afterwards, whatever came of it. Each
            // reference is checked by itself, so the card still closes when the map is gone.
            if (target)
                target->BuyLevel();
            if (popRef)
                popRef->Close();
        },
        "strOpenButton");
    homekit::CancelButton(card, pop, {190, -160});
    // The card stays hidden until it is asked for. The unlock button reaches it through the map's
    // AskToBuyLevel.
    card->SetActive(false);
    map->unlockConfirmation = card;
    return card;
}
