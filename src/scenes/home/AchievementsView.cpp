// The achievements window with its two lists, the completion notifier and the message line.
#include "content/RightToLeftMirror.h"
#include "platform/ui/Builder.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementNotifier.h"
#include "progression/AchievementProgressTracker.h"
#include "scenes/Art.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"
#include "widgets/Popper.h"

namespace {

// The 820 wide rows leave 20 free at each side of the list.
constexpr float kListWidth = 860, kListHeight = 1060;

// Makes one row with its texts blank and its parts wired to an AchievementPrefab. The manager
// receives this function as its prefab, so it must work for any parent and return the row's root
// object.
tw::GameObject* Entry(tw::GameObject* parent) {
    tw::Image* face =
        kit::Picture("Achievement", parent, {0, 0}, {820, 190}, "panel_dark", palette::kNight);
    tw::GameObject* obj = face->gameObject();
    auto* entry = obj->AddComponent<AchievementPrefab>();
    obj->AddComponent<RightToLeftMirror>();
    auto* button = obj->AddComponent<tw::Button>();
    button->targetGraphic = face;
    tw::Ref<AchievementPrefab> entryRef = entry;
    // The handler holds a ref and tests it, so a click that arrives after the row's component has
    // gone is ignored.
    button->onClick.Connect(obj, [entryRef] {
        if (entryRef)
            entryRef->OnClick();
    });
    // The icon covers -385 to -255 and the texts -240 to 360, which leaves 15 between them. Like
    // the progress bar, the icon takes no raycasts, so a press on it goes to the row's face, the
    // button's target graphic.
    tw::Image* icon = kit::Picture("Icon", obj, {-320, 0}, {130, 130}, "");
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    entry->icon = icon;
    tw::Text* title = kit::Label("Title", obj, {60, 48}, {600, 64}, "", 44);
    title->bold = true;
    title->alignment = tw::TextAnchor::MiddleLeft;
    entry->title_text = title;
    tw::Text* reward = kit::Label("Reward", obj, {60, -6}, {600, 50}, "", 36, palette::kGold);
    reward->alignment = tw::TextAnchor::MiddleLeft;
    entry->reward_text = reward;
    // The fill is a child of the track and has the same size, so hiding progress_bar hides both.
    // Being of the Filled type, it shows progress by how much of it is drawn and not by a change
    // of width.
    tw::Image* track = kit::Picture("Progress", obj, {60, -60}, {600, 34}, "bar_track");
    track->raycastTarget = false;
    tw::Image* fill = kit::Picture("Fill", track->gameObject(), {0, 0}, {600, 34}, "bar_fill_gold");
    fill->type = tw::Image::Type::Filled;
    fill->raycastTarget = false;
    entry->progress_bar = track->gameObject();
    entry->filler = fill;
    return obj;
}

// A scrolling list with its empty notice.
tw::GameObject* List(const std::string& name, tw::GameObject* card, const std::string& empty,
                     tw::GameObject*& emptyIndicator, const std::string& emptyKey) {
    // Returns the content, to which rows are added, and not the scroll view itself. The window
    // below gets back to the view with parent(), so the content must remain a direct child of it.
    tw::ScrollRect* scroll = homekit::ScrollView(name, card, {0, -90}, {kListWidth, kListHeight});
    tw::GameObject* view = scroll->gameObject();
    tw::GameObject* content = scroll->content.get();
    auto* layout = content->AddComponent<tw::LayoutGroup>();
    // Rows are 190 high with gaps of 18, so five of them take 5 * 190 + 4 * 18 = 1022 of the 1060
    // high list, and a sixth has to be scrolled to.
    layout->align = tw::LayoutGroup::Align::Start;
    layout->spacing = 18;
    layout->padding = 10;
    layout->fitContent = true;
    // Placed on the view and not in the content, so the notice neither scrolls nor takes a row's
    // place in the layout. The caller receives it through the reference parameter.
    emptyIndicator =
        kit::Label("Empty", view, {0, 0}, {700, 120}, empty, 44, homelook::kMuted, emptyKey)
            ->gameObject();
    return content;
}

}  // namespace

// Creates the manager first, then builds each part of the view and stores it in the manager's
// fields. The window, the notifier and the message line all end up inactive, so nothing shows
// until other code activates them.
AchievementManager* BuildAchievements(tw::GameObject* popups, tw::GameObject* canvas,
                                      const AchievementEditorData& data) {
    auto* manager = tw::NewObject("AchievementManager")->AddComponent<AchievementManager>();
    manager->gameObject()->AddComponent<AchievementProgressTracker>();
    manager->achievementPrefab = Entry;

    // The window: two tabs over two lists.
    tw::CanvasGroup* dim = homekit::Dimming("AchievementsDim", popups);
    tw::GameObject* card = homekit::Card("AchievementsWindow", popups, {920, 1500});
    // Parks the window seven world units left of the middle; the Popper added next is what moves
    // it.
    card->transform.anchoredPosition = {-7 * Popper::kWorldUnit, 0, 0};
    auto* slide = card->AddComponent<Popper>();
    slide->semi_fader = dim;
    manager->achievementPopper = card;
    kit::Label("Title", card, {0, 650}, {640, 110}, "Challenges", 64, palette::kGold,
               "strChallengesTitle")
        ->bold = true;
    tw::Ref<Popper> slideRef = slide;
    homekit::IconButton("Close", card, {390, 660}, {110, 110}, "icon_close", "button_red_normal",
                        [slideRef] {
                            if (slideRef)
                                slideRef->Close();
                        });
    tw::GameObject* newEmpty = nullptr;
    tw::GameObject* doneEmpty = nullptr;
    tw::GameObject* newList =
        List("NewList", card, "No new challenges", newEmpty, "strNoNewChallenges");
    tw::GameObject* doneList =
        List("CompletedList", card, "Nothing completed yet", doneEmpty, "strNothingCompleted");
    manager->newParent = newList;
    manager->completedParent = doneList;
    manager->newEmptyIndicator = newEmpty;
    manager->completedEmptyIndicator = doneEmpty;
    // Both tabs are made without a handler, because switching needs the two lists and the two tab
    // faces together. The handlers are connected once Tabs has been filled.
    tw::Button* newTab = kit::TextButton("NewTab", card, {-215, 520}, {400, 120}, "New",
                                         "button_blue_normal", nullptr, "strChallengesNewTab");
    tw::Button* doneTab = kit::TextButton("CompletedTab", card, {215, 520}, {400, 120}, "Completed",
                                          "button_blue_normal", nullptr, "strCompleted");
    // Switches off the parent, the whole scroll view with its empty notice, and not just the
    // content.
    doneList->parent()->SetActive(false);
    // A tab shows its list and is lit while it does.
    struct Tabs {
        // Each click handler keeps its own copy of this struct after the function has returned, so
        // it holds refs and tests them instead of relying on local variables.
        tw::Ref<tw::GameObject> newView, doneView;
        tw::Ref<tw::Image> newFace, doneFace;
        // One flag drives all four changes, so exactly one list is shown and the tab that is lit
        // is always the one that belongs to it.
        void Show(bool fresh) const {
            if (newView)
                newView->SetActive(fresh);
            if (doneView)
                doneView->SetActive(!fresh);
            Light(newFace.get(), fresh);
            Light(doneFace.get(), !fresh);
        }
        static void Light(tw::Image* face, bool lit) {
            if (!face)
                return;
            art::Apply(face, lit ? "button_gold_normal" : "button_blue_normal");
            // The label changes with the face: dark ink on gold, light text on blue.
            if (auto* label = face->gameObject()->GetComponentInChildren<tw::Text>())
                label->color = lit ? palette::kInk : palette::kText;
        }
    };
    // Filled by position: the new view, the completed view, then the faces in the same order.
    // Swapping two of them would light the wrong tab.
    const Tabs tabs{newList->parent(), doneList->parent(),
                    newTab->gameObject()->GetComponent<tw::Image>(),
                    doneTab->gameObject()->GetComponent<tw::Image>()};
    newTab->onClick.Connect(card, [tabs] { tabs.Show(true); });
    doneTab->onClick.Connect(card, [tabs] { tabs.Show(false); });
    // Sets the starting state by the same path as a click, so the new tab is already lit when the
    // window first opens.
    tabs.Show(true);
    manager->newTabButton = newTab;
    card->SetActive(false);

    // The notifier slides down from the top edge.
    tw::GameObject* holder = tw::ui::MakeRect("NotifierHolder", popups, {0, 700}, {900, 170});
    tw::GameObject* panel = homekit::Card("Notifier", holder, {900, 170});
    // Parked 1920 above its holder, which is the way it has to come down.
    panel->transform.anchoredPosition = {0, 1920, 0};
    auto* notifierSlide = panel->AddComponent<Popper>();
    notifierSlide->speed = 0.25f;
    kit::Picture("Icon", panel, {-360, 0}, {120, 120}, "icon_trophy")->preserveAspect = true;
    manager->notifierText = kit::Label("Text", panel, {60, 0}, {700, 120}, "", 48);
    auto* notifier = panel->AddComponent<AchievementNotifier>();
    notifier->popper = notifierSlide;
    manager->notifier = notifier;
    panel->SetActive(false);

    // The message line over the bottom of the home screen.
    tw::Image* line =
        kit::Picture("MessageLine", canvas, {0, -540}, {900, 76}, "panel_dark", {0, 0, 0, 0.75f});
    // The line lies over the home screen, so it must not catch presses meant for what is beneath.
    line->raycastTarget = false;
    // The text and the whole line are stored apart: one to change the wording, the other to show
    // or hide text and background together.
    manager->descriptionText = kit::Label("Text", line->gameObject(), {0, 0}, {860, 64}, "", 40);
    manager->achievementDescription_object = line->gameObject();
    line->gameObject()->SetActive(false);

    // Turns the plain data into the manager's own sets and keeps their order. Icon names become
    // pictures here.
    for (const AchievementSetData& set : data.all_achievements_flag) {
        Achievements level;
        // Initialised by position, so this list must follow the field order of the target struct.
        for (const AchievementData& a : set.achievementDetail)
            level.achievementDetail.push_back({a.id, art::Picture(a.icon), a.title, a.description,
                                               a.power, a.reward, a.titleKey, a.titleValue});
        manager->all_achievements_flag.push_back(std::move(level));
    }
    return manager;
}
