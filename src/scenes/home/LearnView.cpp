// The learn screen: the pack button, a spinning globe, the grid of flip cards, and the
// sliding pop-up with the list of learn packs.
#include "home/LearnScreenManager.h"
#include "platform/ui/Builder.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutGroup.h"
#include "scenes/Art.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"
#include "widgets/EarthRotation.h"
#include "widgets/Popper.h"

namespace {

// Builds the learn screen and its pack pop-up once, both switched off, and hands
// LearnScreenManager the parts it works with. FlagCard and PackToggle are passed on as functions,
// so no card or pack row exists yet when BuildLearnScreen returns. The manager also receives the
// two containers, the toggle group, the pack button and the icon on that button. A press on the
// pack button lets the manager choose first and then brings the pop-up to the front. Button
// handlers hold tw::Ref handles and check them before use.
constexpr tw::Vec2 kCardSize{320, 410};

// One flip card: the button that catches taps over the part that turns, whose front shows
// the flag, name and capital, and whose back the flag and the currency symbol.
tw::GameObject* FlagCard(tw::GameObject* parent) {
    tw::GameObject* obj = tw::ui::MakeRect("Card", parent, {0, 0}, kCardSize);
    // The clear image gives the whole card area a graphic for the button to be hit on. The turning
    // picture and both flags have raycastTarget off, so they do not take the tap instead.
    obj->AddComponent<tw::Image>()->color = tw::Color::Clear();
    obj->AddComponent<tw::Button>();
    auto* card = obj->AddComponent<LearnFlagData>();

    tw::Image* turning = kit::Picture("Turn", obj, {0, 0}, kCardSize, "card", palette::kPanel);
    turning->raycastTarget = false;
    tw::GameObject* part = turning->gameObject();
    // Only this inner part is handed over for turning. The outer object with the button stays
    // still, so the tap area does not turn with the card.
    card->_Card = part;

    tw::GameObject* front = tw::ui::MakeFill("Front", part);
    tw::Image* flag = tw::ui::MakeImage("Flag", front, {0, 95}, {260, 174}, tw::Color::White());
    flag->preserveAspect = true;
    flag->raycastTarget = false;
    card->frontflag = flag;
    tw::Text* name = kit::Label("Name", front, {0, -65}, {290, 80}, "", 40);
    name->bold = true;
    card->countryName = name;
    card->capital = kit::Label("Capital", front, {0, -140}, {290, 60}, "", 32, homelook::kMuted);
    card->_CardFront = front;

    tw::GameObject* back = tw::ui::MakeFill("Back", part);
    tw::Image* backFlag = tw::ui::MakeImage("Flag", back, {0, 110}, {200, 134}, tw::Color::White());
    backFlag->preserveAspect = true;
    backFlag->raycastTarget = false;
    card->backFlag = backFlag;
    tw::Text* currency = kit::Label("Currency", back, {0, -70}, {290, 150}, "", 96, palette::kGold);
    currency->bold = true;
    // The currency text is drawn as it stands, so a character such as '<' is not read as markup.
    currency->richText = false;
    card->currency = currency;
    // Front and back fill the same area of the turning part, so only one may be active at a time.
    // A new card starts with its front showing.
    back->SetActive(false);
    card->_CardBack = back;
    return obj;
}

// One pack of the pack list: a row with the pack's label and a tick while it is chosen.
tw::GameObject* PackToggle(tw::GameObject* parent) {
    tw::Image* row = kit::Picture("Pack", parent, {0, 0}, {800, 96}, "button_blue_normal");
    tw::GameObject* obj = row->gameObject();
    auto* pack = obj->AddComponent<LearnCategorySelectToggle>();
    tw::Text* label = kit::Label("Label", obj, {-40, 4}, {620, 80}, "", 44);
    label->alignment = tw::TextAnchor::MiddleLeft;
    pack->categoryName = label;
    tw::Image* tick = kit::Picture("Tick", obj, {330, 4}, {76, 76}, "badge_tick");
    tick->raycastTarget = false;
    tick->preserveAspect = true;
    auto* toggle = obj->AddComponent<tw::Toggle>();
    toggle->graphic = tick->gameObject();
    // The tick is the toggle's graphic. It starts off, so a new row does not look chosen.
    tick->gameObject()->SetActive(false);
    return obj;
}

// Builds the pack pop-up and stores its list, toggle group, row function and Popper in the given
// manager, so the manager must exist before this is called. The returned card is inactive.
tw::GameObject* BuildPackPopup(tw::GameObject* popups, LearnScreenManager* learn) {
    tw::CanvasGroup* dim = homekit::Dimming("LearnPacksDim", popups);
    tw::GameObject* card = homekit::Card("LearnPacks", popups, {920, 1500});
    // The card starts seven Popper world units to the left of the centre. Multiplying by
    // kWorldUnit turns that distance into the pixels that anchoredPosition uses.
    card->transform.anchoredPosition = {-7 * Popper::kWorldUnit, 0, 0};
    auto* slide = card->AddComponent<Popper>();
    slide->semi_fader = dim;
    kit::Label("Title", card, {0, 650}, {640, 110}, "Learn packs", 64, palette::kGold,
               "strLearnPacksTitle")
        ->bold = true;
    tw::Ref<Popper> slideRef = slide;
    homekit::IconButton("Close", card, {390, 660}, {110, 110}, "icon_close", "button_red_normal",
                        [slideRef] {
                            if (slideRef)
                                slideRef->Close();
                        });
    tw::GameObject* list = homekit::ScrollView("List", card, {0, -70}, {860, 1320})->content.get();
    auto* layout = list->AddComponent<tw::LayoutGroup>();
    layout->align = tw::LayoutGroup::Align::Start;
    layout->spacing = 10;
    layout->padding = 10;
    // The list grows with the rows put into it, so the scroll view has its full length to move
    // over.
    layout->fitContent = true;
    learn->_LearnPackSelectContainer = list;
    learn->_ToggleGroup = list->AddComponent<tw::ToggleGroup>();
    learn->_PackSelectorToogle = PackToggle;
    learn->_PopUp = slide;
    card->SetActive(false);
    return card;
}

}  // namespace

// Returns the screen switched off; the caller has to activate it. The pop-up goes under popups and
// not under the screen, so hiding the screen does not by itself hide the pop-up.
tw::GameObject* BuildLearnScreen(tw::GameObject* canvas, tw::GameObject* popups) {
    tw::GameObject* screen = tw::ui::MakeFill("LearnPanel", canvas);
    kit::Picture("Background", screen, {0, 0}, {0, 0}, "bg_home")
        ->gameObject()
        ->transform.Stretch();
    // The screen is switched off before the manager is added, so all the manager's fields are
    // filled while its object is inactive.
    screen->SetActive(false);
    auto* learn = screen->AddComponent<LearnScreenManager>();
    learn->_LearnFlagPrefab = FlagCard;
    learn->_Timer = 0.4f;
    learn->_FlipBackTimer = 3.0f;

    kit::Label("Title", screen, {0, 820}, {640, 120}, "Learn", 72, palette::kGold, "Learn")->bold =
        true;
    homekit::BackButton(screen);
    tw::Image* globe = kit::Picture("Globe", screen, {430, 820}, {140, 140}, "landmark_00");
    globe->preserveAspect = true;
    globe->raycastTarget = false;
    globe->gameObject()->AddComponent<EarthRotation>()->rotate_Dir = {0, 0, -0.4f};

    // The pop-up is built ahead of the pack button because the button's handler captures a
    // reference to it.
    tw::GameObject* popup = BuildPackPopup(popups, learn);
    tw::Ref<LearnScreenManager> learnRef = learn;
    tw::Ref<tw::GameObject> popupRef = popup;
    tw::Button* category = kit::TextButton("PackButton", screen, {0, 640}, {900, 160}, "",
                                           "button_gold_normal", [learnRef, popupRef] {
                                               if (!learnRef || !popupRef)
                                                   return;
                                               // ChooseLearnPack runs while the pop-up is still off
                                               // on a first press. The pop-up is then activated and
                                               // moved behind no sibling, so it is drawn on top.
                                               learnRef->ChooseLearnPack();
                                               popupRef->SetActive(true);
                                               popupRef->SetAsLastSibling();
                                           });
    tw::GameObject* c = category->gameObject();
    tw::Text* label = c->GetComponentInChildren<tw::Text>(true);
    label->color = palette::kInk;
    label->fontSize = 56;
    label->bold = true;
    // Moves the label right to make room for the icon. At 640 wide and centred on 60 it spans -260
    // to 380, while the icon made below spans -410 to -290.
    label->gameObject()->transform.anchoredPosition = {60, 6, 0};
    label->gameObject()->transform.sizeDelta = {640, 120};
    tw::Image* icon = kit::Picture("Icon", c, {-350, 6}, {120, 120}, "");
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    learn->_CategoryButton = category;
    learn->_SelectedPackIcon = icon;

    // The cards end above the banner advert.
    tw::GameObject* cards =
        homekit::ScrollView("Cards", screen, {0, -125}, {1040, 1290})->content.get();
    auto* grid = cards->AddComponent<tw::GridLayout>();
    // Three cards and two gaps take 3 * 320 + 2 * 22 = 1004 pixels. With 16 of padding on either
    // side that is 1036, just inside the 1040 of the scroll view, so a wider card or gap needs a
    // new sum.
    grid->cellSize = kCardSize;
    grid->spacing = {22, 26};
    grid->columns = 3;
    grid->padding = 16;
    grid->fitContent = true;
    learn->_LearnFlagContainer = cards;
    return screen;
}
