// The per-mode level lists: one tab per mode with its progress, the list of level buttons,
// and the question before an advert opens a locked level.
#include <memory>

#include "content/RightToLeftMirror.h"
#include "navigation/SceneLoaderBtn.h"
#include "platform/ui/Builder.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/LevelButton.h"
#include "progression/LevelLister.h"
#include "progression/LevelListerAssistant.h"
#include "progression/UnlockLevel.h"
#include "scenes/Art.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"
#include "widgets/ScreenPop.h"

namespace {

// Builds the level list screen: a tab with a progress bar for each mode, one scroll list that the
// modes share, and the question shown before a locked level is opened. The data fills a
// LevelLister, which gets the button template, the question card and the parent for its buttons.
// Tab presses and the returned show function run the same code, which loads a mode by name and
// then relights the tabs. Any gameMode other than 1 counts as "Flag". BuildHomeShortcuts uses the
// returned screen and show function, so the lists must be built before the shortcuts.
const char* ModeName(int gameMode) {
    return gameMode == 1 ? "Country" : "Flag";
}

// A bar that fills from the reading side (the left, or the right in a right-to-left language):
// its track and the filled part.
tw::Image* Bar(const std::string& name, tw::GameObject* parent, tw::Vec2 pos, tw::Vec2 size,
               const std::string& fill) {
    tw::Image* track = kit::Picture(name, parent, pos, size, "bar_track");
    track->raycastTarget = false;
    // The fill is 8 pixels smaller than the track each way, which leaves a rim of 4 on every side.
    // The hearts bar of 220 by 40 gets a fill of 212 by 32.
    tw::Image* filled =
        kit::Picture("Fill", track->gameObject(), {0, 0}, {size.x - 8, size.y - 8}, fill);
    filled->type = tw::Image::Type::Filled;
    filled->raycastTarget = false;
    // The bar starts empty. The caller gets the filled part and not the track, because fillAmount
    // on this image is what shows the progress.
    filled->fillAmount = 0;
    filled->gameObject()->AddComponent<RightToLeftMirror>();
    return filled;
}

// One level button: the pack's picture, name, best score and hearts; a play mark while it is
// open, and over a locked one a plate that offers the advert.
tw::GameObject* LevelButtonTemplate(tw::GameObject* parent) {
    tw::Image* face = kit::Picture("Level", parent, {0, 0}, {940, 200}, "panel", palette::kPanel);
    tw::GameObject* obj = face->gameObject();
    auto* level = obj->AddComponent<LevelButton>();
    auto* press = obj->AddComponent<tw::Button>();
    level->button = press;
    level->sceneLoader = obj->AddComponent<SceneLoaderBtn>();
    // Both handlers below share this reference. It is checked on each press, so a press after the
    // LevelButton is gone does nothing.
    tw::Ref<LevelButton> levelRef = level;
    // A press on the row plays the level. The plate made further down is a button of its own and
    // calls Unlock instead.
    press->onClick.Connect(obj, [levelRef] {
        if (levelRef)
            levelRef->Play();
    });
    tw::Image* picture =
        tw::ui::MakeImage("Picture", obj, {-370, 0}, {150, 150}, tw::Color::White());
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    level->picture = picture;
    tw::Text* name = kit::Label("Name", obj, {-40, 45}, {440, 80}, "", 52);
    name->bold = true;
    name->alignment = tw::TextAnchor::MiddleLeft;
    level->nameText = name;
    tw::Text* score = kit::Label("Score", obj, {-40, -40}, {440, 60}, "", 36, homelook::kMuted);
    score->alignment = tw::TextAnchor::MiddleLeft;
    level->scoreText = score;
    level->hearts = Bar("Hearts", obj, {260, -45}, {220, 40}, "bar_fill_rose");

    tw::Image* play = kit::Picture("Open", obj, {360, 40}, {100, 100}, "icon_play");
    play->preserveAspect = true;
    play->raycastTarget = false;
    // The play mark and the locked plate share the right end of the row: the mark covers 310 to
    // 410 across and the plate 230 to 430. LevelButton receives both, and only one should be
    // active at a time. A new row starts with the play mark on and the plate off.
    level->openPreview = play->gameObject();

    tw::Button* locked = homekit::IconButton("Locked", obj, {330, 35}, {200, 110}, "icon_video",
                                             "button_green_normal", [levelRef] {
                                                 if (levelRef)
                                                     levelRef->Unlock();
                                             });
    kit::Picture("Lock", locked->gameObject(), {-60, 0}, {70, 70}, "icon_lock")->raycastTarget =
        false;
    level->lockedPreview = locked->gameObject();
    locked->gameObject()->SetActive(false);
    return obj;
}

// Builds the question card and returns it switched off. The card itself carries both the ScreenPop
// and the UnlockLevel, and UnlockLevel also keeps the card as its popup.
tw::GameObject* BuildAdQuestion(tw::GameObject* popups) {
    tw::CanvasGroup* dim = homekit::Dimming("LevelAdConfirmDim", popups);
    tw::GameObject* card = homekit::Card("LevelAdConfirm", popups, {860, 560});
    auto* pop = card->AddComponent<ScreenPop>();
    pop->semi_fader = dim;
    // The fade works on the card's own CanvasGroup, which is looked up here and not added, so
    // homekit::Card has to supply one.
    pop->this_obj = card->GetComponent<tw::CanvasGroup>();
    kit::Label("Header", card, {0, 190}, {740, 100}, "Open this level?", 56, palette::kGold,
               "strOpenLevelQuestion")
        ->bold = true;
    kit::Label("Text", card, {0, 50}, {760, 120}, "Watch a video to open it for good.", 44,
               palette::kText, "strOpenLevelByVideo");
    auto* unlock = card->AddComponent<UnlockLevel>();
    unlock->popup = card;
    tw::Ref<UnlockLevel> unlockRef = unlock;
    kit::TextButton(
        "Yes", card, {-190, -160}, {320, 140}, "Watch", "button_green_normal",
        [unlockRef] {
            if (unlockRef)
                unlockRef->Unlock();
        },
        "strWatchButton");
    homekit::CancelButton(card, pop, {190, -160});
    card->SetActive(false);
    return card;
}

}  // namespace

// Returns the inactive screen, the lister, and a function that shows the right list. The caller
// should activate the screen and then call that function, as BuildHomeShortcuts does.
LevelListParts BuildLevelLists(tw::GameObject* canvas, tw::GameObject* popups) {
    const LevelListEditorData data = LoadLevelListEditorData();
    tw::GameObject* screen = tw::ui::MakeFill("LevelListPanel", canvas);
    kit::Picture("Background", screen, {0, 0}, {0, 0}, "bg_home")
        ->gameObject()
        ->transform.Stretch();
    // The lists live on an object of their own that stays active: their records are still
    // written and their buttons built when the screen is closed meanwhile.
    auto* lister = tw::NewObject("LevelLister")->AddComponent<LevelLister>();
    // The ids are copied, because data is a local that ends with this function while the lister
    // lives on.
    lister->first_levels_id.assign(data.first_levels_id.begin(), data.first_levels_id.end());
    lister->instantiate_delay = data.instantiate_delay;
    lister->buttonTemplate = LevelButtonTemplate;
    lister->unlockConfirmation = BuildAdQuestion(popups);
    // The lists are filled once the player first opens them.
    auto* assistant = screen->AddComponent<LevelListerAssistant>();
    assistant->levelLister = lister;

    kit::Label("Title", screen, {0, 820}, {640, 120}, "Levels", 72, palette::kGold,
               "strAllLevelsButton")
        ->bold = true;
    homekit::BackButton(screen);

    // One tab per mode, with the mode's progress under it; the tab of the list shown is lit.
    tw::Ref<LevelLister> listerRef = lister;
    // The list is shared through a pointer because every tab's handler takes its copy of show
    // while the loop is still adding tabs. Held by value, the first tab's handler would keep an
    // empty list and never relight anything.
    auto faces = std::make_shared<std::vector<tw::Ref<tw::Image>>>();
    auto show = [listerRef, faces](const std::string& mode) {
        LevelLister* list = listerRef.get();
        if (!list)
            return;
        // This has to come first: the loop below compares each tab with current_level_index, which
        // must already stand for the newly chosen mode.
        list->LoadLevelOptions(mode);
        for (size_t i = 0; i < faces->size(); ++i)
            if (tw::Image* face = (*faces)[i].get()) {
                // Tab i and entry i of levelOptions belong together, because the loop below adds
                // exactly one of each per mode. Skipping one of them for some mode would light the
                // wrong tab.
                const bool lit = static_cast<int>(i) == list->current_level_index;
                art::Apply(face, lit ? "button_gold_normal" : "button_blue_normal");
                if (auto* label = face->gameObject()->GetComponentInChildren<tw::Text>(true))
                    label->color = lit ? palette::kInk : palette::kText;
            }
    };
    // The tabs share 1000 pixels evenly, and max keeps an empty list from dividing by zero. Two
    // modes get 500 each, centred at -250 and 250, and the 40 taken off each button leaves a gap
    // between them.
    const float width = 1000.f / std::max<size_t>(1, data.levelOptions.size());
    for (size_t m = 0; m < data.levelOptions.size(); ++m) {
        const LevelOptionData& option = data.levelOptions[m];
        const float x = -500 + width * (m + 0.5f);
        const std::string mode = ModeName(option.gameMode);
        tw::Button* tab = kit::TextButton(
            std::string(mode) + "Tab", screen, {x, 660}, {width - 40, 140}, option.name,
            "button_blue_normal", [show, mode] { show(mode); }, option.key);
        faces->emplace_back(tab->gameObject()->GetComponent<tw::Image>());
        LevelOptions entry;
        entry.name = option.name;
        entry.gameMode = static_cast<GameModes>(option.gameMode);
        // The bar and the count hang under the tab as its children and are handed to the lister
        // through the entry, which can then update them without knowing the tab.
        entry.filler = Bar("Progress", tab->gameObject(), {-60, -100}, {300, 36}, "bar_fill_gold");
        tw::Text* count = kit::Label("Count", tab->gameObject(), {140, -100}, {140, 50}, "", 36);
        entry.unlocked_Text = count;
        lister->levelOptions.push_back(std::move(entry));
    }

    tw::GameObject* content =
        homekit::ScrollView("List", screen, {0, -170}, {1000, 1180})->content.get();
    auto* layout = content->AddComponent<tw::LayoutGroup>();
    layout->align = tw::LayoutGroup::Align::Start;
    layout->spacing = 20;
    layout->padding = 10;
    // The content grows with its buttons, so a long list can be scrolled to its end.
    layout->fitContent = true;
    lister->buttonParent = content;
    screen->SetActive(false);
    return {screen, lister, [show, listerRef] {
                // Opens the list that was shown last, and the flag list when none has been shown
                // yet or the lister is gone. Going through show also relights the tabs.
                const LevelOptions* shown = listerRef ? listerRef->current_levelOptions : nullptr;
                show(shown && shown->gameMode == GameModes::Country ? "Country" : "Flag");
            }};
}

// Adds the two round shortcuts to the home panel. Both screens are the inactive ones their
// builders return, and a press here activates them.
void BuildHomeShortcuts(tw::GameObject* homePanel, tw::GameObject* learn,
                        const LevelListParts& lists) {
    struct Shortcut {
        const char* name;
        const char* icon;
        const char* label;
        const char* key;
        tw::Vec2 at;
    };
    // Beside the level card: learning under the chest list on the left, the lists under the
    // wheel on the right.
    const Shortcut kShortcuts[] = {
        {"LearnButton", "icon_learn", "Learn", "Learn", {-484, 20}},
        {"LevelsButton", "icon_star", "Levels", "strAllLevelsButton", {484, 250}}};
    tw::Ref<tw::GameObject> learnRef = learn, listRef = lists.screen;
    // The function is copied out of lists, so the handlers do not depend on the caller keeping
    // that struct.
    const std::function<void()> showList = lists.show;
    for (const Shortcut& s : kShortcuts) {
        // The side of the panel decides which screen opens: x = -484 is learning and x = 484 the
        // lists. Moving a shortcut across the centre would therefore change what it opens. The
        // result is captured by value, as the table is gone by the time of a press.
        const bool learning = s.at.x < 0;
        tw::Button* button =
            homekit::IconButton(s.name, homePanel, s.at, {130, 130}, s.icon, "button_blue_normal",
                                [learning, learnRef, listRef, showList] {
                                    tw::GameObject* screen = (learning ? learnRef : listRef).get();
                                    if (!screen)
                                        return;
                                    // The screen is activated and raised before the list is
                                    // loaded, so the tabs and buttons change under an active
                                    // screen.
                                    screen->SetActive(true);
                                    screen->SetAsLastSibling();
                                    if (!learning && showList)
                                        showList();
                                });
        kit::Label("Label", button->gameObject(), {0, -115}, {150, 90}, s.label, 32, palette::kText,
                   s.key);
    }
}
