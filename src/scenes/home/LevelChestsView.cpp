// The level chests: their button beside the level map, glowing while a chest is to collect,
// and the list of chests that the open levels have reached.
#include "content/LanguageManager.h"
#include "platform/ui/Builder.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/PrizeItem.h"
#include "rewards/ChestBoxReward.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"

namespace {

// Builds the chest list, its controller and the button that opens it. Each LevelChestData becomes
// one reward entry with two row templates, one for a reached chest and one for a locked chest,
// together with its level requirement and unique name. The controller holds these entries and the
// list they go into, and the ChestBoxReward on the button refers to the controller. A press shows
// the panel first and then calls Initialize. No row is built while this code runs.
constexpr tw::Vec2 kRowSize{760, 130};

// Returns a function that builds the row later. The data is captured by value, so the template
// still works after the caller's vector is gone.
tw::ObjectTemplate ChestRow(const LevelChestData& data) {
    return [data](tw::GameObject* parent) {
        tw::GameObject* row =
            kit::Picture("Chest", parent, {0, 0}, kRowSize, "panel_dark", palette::kNight)
                ->gameObject();
        // Type 1 is a gem and every other value a coin. The PrizeItem below makes the same choice,
        // so the two tests must change together or the icon and the prize would disagree.
        kit::Picture("Icon", row, {-300, 0}, {96, 96}, data.type == 1 ? "gem" : "coin")
            ->preserveAspect = true;
        tw::Text* amount = kit::Label("Amount", row, {-60, 0}, {340, 100}, "", 56, palette::kGold);
        amount->bold = true;
        amount->alignment = tw::TextAnchor::MiddleLeft;
        kit::Picture("Collected", row, {300, 0}, {96, 96}, "badge_tick")->preserveAspect = true;
        auto* prize = row->AddComponent<PrizeItem>();
        prize->type = data.type == 1 ? PrizeType::Gem : PrizeType::Coin;
        prize->amt = data.amount;
        prize->currency_string = "+";
        // The label is made without text and given to the PrizeItem along with the amount and the
        // "+" sign. The locked row has no PrizeItem and writes its amount itself.
        prize->amt_text = amount;
        return row;
    };
}

// A chest not yet reached: the levels it needs, and what it holds, dimmed.
tw::ObjectTemplate LockedRow(const LevelChestData& data) {
    return [data](tw::GameObject* parent) {
        tw::Color shade = palette::kNight;
        shade.a = 0.55f;
        tw::GameObject* row =
            kit::Picture("Locked", parent, {0, 0}, kRowSize, "panel_dark", shade)->gameObject();
        // The level count fills the {0} of the translated text. With min_level_req 12 the English
        // wording reads "Open 12 levels".
        kit::Label("Requirement", row, {-110, 0}, {440, 90},
                   LanguageManager::DisplayText("strLevelChestRequirement", "Open {0} levels",
                                                {std::to_string(data.min_level_req)}),
                   44, homelook::kMuted);
        kit::Picture("Icon", row, {170, 0}, {76, 76}, data.type == 1 ? "gem" : "coin",
                     tw::Color(1, 1, 1, 0.5f))
            ->preserveAspect = true;
        tw::Text* amount = kit::Label("Amount", row, {270, 0}, {130, 80},
                                      std::to_string(data.amount), 44, homelook::kMuted);
        amount->alignment = tw::TextAnchor::MiddleLeft;
        kit::Picture("Lock", row, {-320, 0}, {72, 72}, "icon_lock", homelook::kMuted)
            ->preserveAspect = true;
        return row;
    };
}

}  // namespace

// Call this once the home panel and the pop-up layer exist. The button goes on homePanel and the
// panel on popups, so the list can cover the whole home screen.
void BuildLevelChests(tw::GameObject* homePanel, tw::GameObject* popups,
                      const std::vector<LevelChestData>& chests) {
    tw::GameObject* panel = tw::ui::MakeFill("LevelChests", popups);
    panel->AddComponent<tw::Image>()->color = homelook::kDim;
    tw::GameObject* card = homekit::Card("Card", panel, {900, 1100});
    kit::Label("Title", card, {0, 465}, {700, 100}, "Level chests", 60, palette::kGold,
               "strLevelChestsTitle")
        ->bold = true;
    kit::Label("Text", card, {0, 380}, {780, 70}, "Open levels to reach more chests.", 38,
               homelook::kMuted, "strLevelChestsDesc");
    homekit::CloseButton(card, panel, {400, 500}, 100);
    tw::Ref<tw::GameObject> panelRef = panel;
    tw::GameObject* list = tw::ui::MakeRect("List", card, {0, -110}, {780, 900});
    auto* layout = list->AddComponent<tw::LayoutGroup>();
    layout->axis = tw::LayoutGroup::Axis::Vertical;
    layout->spacing = 24;
    // Hidden until the button is pressed. The handler below is what activates it.
    panel->SetActive(false);

    // The controller sits on an object of its own, not under the panel, so switching the panel off
    // does not deactivate it.
    tw::GameObject* controllerObj = tw::NewObject("LevelChestRewards");
    auto* controller = controllerObj->AddComponent<ChestBoxRewardController>();
    controller->content_parent = list;
    for (const LevelChestData& chest : chests)
        controller->all_Rewards.push_back(
            {ChestRow(chest), chest.min_level_req, chest.unique_name, LockedRow(chest)});

    tw::Image* face = kit::Picture("LevelChestsButton", homePanel, {-484, 250}, {160, 220},
                                   "panel_dark", palette::kNight);
    tw::GameObject* obj = face->gameObject();
    // The glow is handed to ChestBoxReward below as its indicator, and nothing here switches it
    // on.
    tw::GameObject* glow = kit::Glow(obj, {160, 220}, false);
    kit::Picture("Chest", obj, {0, 30}, {130, 130}, "chest_bronze")->raycastTarget = false;
    kit::Label("Label", obj, {0, -70}, {150, 56}, "Chests", 34, palette::kGold, "strChestsLabel")
        ->raycastTarget = false;

    // This component lives on the button and not in the panel, so it stays active with the home
    // panel while the list is closed.
    auto* chestList = obj->AddComponent<ChestBoxReward>();
    chestList->reward_Controller = controller;
    chestList->glowing_indicator = glow;
    chestList->unlocked = true;
    auto* open = obj->AddComponent<tw::Button>();
    open->targetGraphic = face;
    tw::Ref<ChestBoxReward> listRef = chestList;
    open->onClick.Connect(obj, [listRef, panelRef] {
        if (!listRef || !panelRef)
            return;
        // The panel is activated and raised before Initialize, so the list is under an active
        // parent when that call runs. This happens on every press, not just the first.
        panelRef->SetActive(true);
        panelRef->SetAsLastSibling();
        listRef->Initialize();
    });
}
