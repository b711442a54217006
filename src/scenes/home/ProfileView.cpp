// The profile screen beside the home panel: avatar with its upload button, name, flag and the
// avatar tiles; and its pop-ups: the purchase confirmation, the flag list and the cropping
// view of an uploaded picture.
#include "content/FlagData.h"
#include "online/FlagSelectPopup.h"
#include "online/ImageUpload.h"
#include "online/ProfileScreen.h"
#include "online/UploadButton.h"
#include "platform/services/CropView.h"
#include "platform/services/FileChooser.h"
#include "platform/ui/Builder.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutGroup.h"
#include "player/NameRules.h"
#include "player/ProfileIconData.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"
#include "widgets/Popper.h"

namespace {

constexpr tw::Vec2 kAvatarTileSize{170, 214};
constexpr float kListSpacing = 14;
constexpr float kListPadding = 8;

// A tile of the avatar grid: its picture, the price or state label and the coin badge.
tw::GameObject* AvatarTile(tw::GameObject* parent) {
    tw::GameObject* obj = tw::ui::MakeRect("Avatar", parent, {0, 0}, kAvatarTileSize);
    obj->AddComponent<tw::Image>()->color = tw::Color::Clear();
    auto* tile = obj->AddComponent<ProfileIconData>();
    tw::Image* normal = kit::Picture("Normal", obj, {0, 0}, kAvatarTileSize, "button_blue_normal");
    normal->raycastTarget = false;
    tile->NormalGraphics = normal;
    tw::Image* selected =
        kit::Picture("Selected", obj, {0, 0}, kAvatarTileSize, "button_gold_normal");
    selected->raycastTarget = false;
    tile->SelectedGraphics = selected;
    tw::Image* discount = kit::Picture("Discount", obj, {55, 80}, {50, 50}, "icon_star");
    discount->raycastTarget = false;
    discount->gameObject()->SetActive(false);
    tile->discountGraphics = discount;
    tw::Image* picture = kit::Picture("Picture", obj, {0, 22}, {140, 140}, "");
    picture->raycastTarget = false;
    tile->profileIcon = picture;
    tw::GameObject* coin = tw::ui::MakeRect("Coin", obj, {-52, -76}, {44, 44});
    kit::Picture("Icon", coin, {0, 0}, {44, 44}, "coin")->raycastTarget = false;
    coin->SetActive(false);
    tile->coin = coin;
    tw::Text* price = kit::Label("Price", obj, {16, -76}, {130, 44}, "", 32, palette::kText);
    price->bold = true;
    tile->price = price;
    return obj;
}

// An entry of the flag list: the flag and the country's name.
tw::GameObject* FlagEntry(tw::GameObject* parent) {
    tw::Image* face =
        kit::Picture("Country", parent, {0, 0}, {820, 110}, "panel_dark", palette::kNight);
    auto* entry = face->gameObject()->AddComponent<FlagData>();
    tw::Image* flag = kit::Picture("Flag", face->gameObject(), {-320, 0}, {120, 80}, "");
    flag->preserveAspect = true;
    flag->raycastTarget = false;
    entry->flag = flag;
    tw::Text* name = kit::Label("Name", face->gameObject(), {80, 0}, {620, 80}, "", 40);
    name->alignment = tw::TextAnchor::MiddleLeft;
    entry->countryName = name;
    face->gameObject()->AddComponent<tw::Button>()->targetGraphic = face;
    return face->gameObject();
}

// A masked scrolling list whose content stacks its children from the top.
tw::GameObject* ScrollList(const std::string& name, tw::GameObject* parent, tw::Vec2 pos,
                           tw::Vec2 size, tw::ScrollRect** scrollOut = nullptr) {
    tw::ScrollRect* scroll = homekit::ScrollView(name, parent, pos, size);
    if (scrollOut)
        *scrollOut = scroll;
    tw::GameObject* content = scroll->content.get();
    auto* layout = content->AddComponent<tw::LayoutGroup>();
    layout->align = tw::LayoutGroup::Align::Start;
    layout->spacing = kListSpacing;
    layout->padding = kListPadding;
    layout->fitContent = true;
    return content;
}

tw::GameObject* Panel(const std::string& name, tw::GameObject* popups, tw::Vec2 size,
                      const std::string& header, const std::string& headerKey) {
    tw::GameObject* obj = tw::ui::MakeFill(name, popups);
    obj->AddComponent<tw::Image>()->color = homelook::kDim;
    tw::GameObject* card = homekit::Card("Card", obj, size);
    kit::Label("Header", card, {0, size.y / 2 - 90}, {size.x - 120, 100}, header, 56,
               palette::kGold, headerKey)
        ->bold = true;
    return obj;
}

void HideOnPress(tw::Button* button, tw::GameObject* target) {
    tw::Ref<tw::GameObject> ref = target;
    button->onClick.Connect(button->gameObject(), [ref] {
        if (ref)
            ref->SetActive(false);
    });
}

// The purchase confirmation and the not-enough-coins notice.
void BuildPurchasePanels(ProfileScreen* screen, tw::GameObject* popups) {
    tw::GameObject* confirm =
        Panel("BuyAvatar", popups, {820, 760}, "Buy this avatar?", "strBuyAvatarHeader");
    tw::GameObject* card = confirm->children().front();
    screen->_BuyImage = kit::Picture("Avatar", card, {0, 60}, {260, 260}, "");
    screen->_BuyImage->preserveAspect = true;
    screen->_ConfirmButton = kit::TextButton("Confirm", card, {-180, -250}, {320, 130}, "1000",
                                             "button_gold_normal", nullptr);
    kit::Picture("Coin", screen->_ConfirmButton->gameObject(), {-100, 0}, {60, 60}, "coin")
        ->raycastTarget = false;
    HideOnPress(kit::TextButton("Cancel", card, {180, -250}, {320, 130}, "Cancel",
                                "button_blue_normal", nullptr, "strCancelButton"),
                confirm);
    tw::GameObject* loading = tw::ui::MakeFill("Loading", card);
    loading->AddComponent<tw::Image>()->color = homelook::kDim;
    kit::Label("Text", loading, {0, 0}, {700, 90}, "Buying…", 52, palette::kGold, "strBuying");
    loading->SetActive(false);
    screen->_LoadingEffect = loading;
    screen->_BuyConfirm = confirm;
    confirm->SetActive(false);

    tw::GameObject* poor =
        Panel("NoEnoughCoins", popups, {820, 520}, "Not enough coins!", "strNotEnoughCoins");
    tw::GameObject* poorCard = poor->children().front();
    kit::Label("Text", poorCard, {0, 40}, {700, 120}, "An avatar costs 1000 coins.", 42,
               palette::kText, "strAvatarCost");
    HideOnPress(kit::TextButton("Ok", poorCard, {0, -160}, {320, 130}, "OK", "button_gold_normal",
                                nullptr, "strOkButton"),
                poor);
    screen->_NoEnoughCoins = poor;
    poor->SetActive(false);
}

FlagSelectPopup* BuildFlagList(tw::GameObject* owner, tw::GameObject* popups) {
    tw::CanvasGroup* dim = homekit::Dimming("FlagListDim", popups);
    tw::GameObject* card = homekit::Card("FlagList", popups, {940, 1560});
    auto* slide = card->AddComponent<Popper>();
    slide->semi_fader = dim;
    kit::Label("Title", card, {0, 690}, {700, 100}, "Your country", 60, palette::kGold,
               "strYourCountry")
        ->bold = true;
    auto* popup = owner->AddComponent<FlagSelectPopup>();
    tw::ScrollRect* scroll = nullptr;
    popup->_FlagContainer = ScrollList("List", card, {0, -60}, {880, 1380}, &scroll);
    popup->scroll = scroll;
    popup->_FlagSelectPrefab = FlagEntry;
    popup->_FlagSelectPopup = card;
    tw::Ref<FlagSelectPopup> ref = popup;
    homekit::IconButton("Close", card, {400, 700}, {110, 110}, "icon_close", "button_red_normal",
                        [ref] {
                            if (ref)
                                ref->CloseSelector();
                        });
    card->SetActive(false);
    return popup;
}

// The cropping view: the picture, the square over it, its corner handle and two buttons.
void BuildCropView(tw::GameObject* popups) {
    tw::GameObject* panel = tw::ui::MakeFill("CropView", popups);
    panel->AddComponent<tw::Image>()->color = tw::Color{0.02f, 0.04f, 0.1f, 0.96f};
    auto* view = panel->AddComponent<tw::CropView>();
    view->panel = panel;
    kit::Label("Title", panel, {0, 700}, {900, 100}, "Crop your picture", 60, palette::kGold,
               "strCropTitle")
        ->bold = true;
    kit::Label("Hint", panel, {0, 610}, {900, 70}, "Drag the square; drag its corner to resize", 36,
               homelook::kMuted, "strCropHint");
    tw::GameObject* area = tw::ui::MakeRect("Area", panel, {0, 60}, {900, 900});
    view->picture =
        tw::ui::MakeImage("Picture", area, {0, 0}, {900, 900}, tw::Color::White(), nullptr);
    tw::GameObject* square = tw::ui::MakeRect("Selection", area, {0, 0}, {600, 600});
    tw::Image* frame =
        kit::Picture("Frame", square, {0, 0}, {0, 0}, "panel", tw::Color{1, 0.82f, 0.3f, 0.35f});
    frame->gameObject()->transform.Stretch();
    frame->raycastTarget = false;
    square->AddComponent<tw::Image>()->color = tw::Color::Clear();
    view->selection = square;
    auto* mover = square->AddComponent<tw::PointerHandler>();
    tw::GameObject* handle = tw::ui::MakeRect("Handle", square, {0, 0}, {90, 90});
    handle->transform.anchorMin = handle->transform.anchorMax = {1, 0};
    kit::Picture("Knob", handle, {0, 0}, {70, 70}, "disc", palette::kGold)->raycastTarget = false;
    handle->AddComponent<tw::Image>()->color = tw::Color::Clear();
    auto* resizer = handle->AddComponent<tw::PointerHandler>();

    // Each drag step moves by the pointer's travel since the step before.
    struct Drag {
        tw::Vec2 last;
    };
    auto follow = [](tw::PointerHandler* h, tw::Ref<tw::CropView> v, bool resize) {
        auto drag = std::make_shared<Drag>();
        h->onDown.Connect(h->gameObject(), [drag](tw::Vec2 p) { drag->last = p; });
        h->onDrag.Connect(h->gameObject(), [drag, v, resize](tw::Vec2 p) {
            const tw::Vec2 delta{p.x - drag->last.x, p.y - drag->last.y};
            drag->last = p;
            if (!v)
                return;
            if (resize)
                v->Resize(delta);
            else
                v->Move(delta);
        });
    };
    tw::Ref<tw::CropView> ref = view;
    follow(mover, ref, false);
    follow(resizer, ref, true);
    kit::TextButton(
        "Cancel", panel, {-220, -560}, {360, 140}, "Cancel", "button_blue_normal",
        [ref] {
            if (ref)
                ref->Cancel();
        },
        "strCancelButton");
    kit::TextButton(
        "Crop", panel, {220, -560}, {360, 140}, "Use picture", "button_gold_normal",
        [ref] {
            if (ref)
                ref->Confirm();
        },
        "strUsePicture");
    view->Install();
    panel->SetActive(false);
}

// The picker's list of picture files, with a cancel button; a file dropped onto the window
// answers it as well.
void BuildFileChooser(tw::GameObject* popups) {
    tw::GameObject* panel =
        Panel("FileChooser", popups, {960, 1500}, "Choose a picture", "strChoosePicture");
    tw::GameObject* card = panel->children().front();
    kit::Label("Hint", card, {0, 560}, {860, 60}, "or drop a picture onto the window", 36,
               homelook::kMuted, "strDropPicture");
    auto* chooser = tw::NewObject("ImagePicker", popups)->AddComponent<tw::FileChooser>();
    chooser->panel = panel;
    chooser->container = ScrollList("List", card, {0, -20}, {880, 1080});
    chooser->entryPrefab = [](tw::GameObject* parent) {
        tw::Image* face =
            kit::Picture("File", parent, {0, 0}, {840, 100}, "panel_dark", palette::kNight);
        tw::Text* name = kit::Label("Name", face->gameObject(), {0, 0}, {780, 80}, "", 38);
        name->alignment = tw::TextAnchor::MiddleLeft;
        face->gameObject()->AddComponent<tw::Button>()->targetGraphic = face;
        return face->gameObject();
    };
    chooser->emptyNote =
        kit::Label("Empty", card, {0, 0}, {800, 120}, "No pictures in your picture folders", 40,
                   homelook::kMuted, "strNoPictures");
    chooser->folders = tw::FileChooser::DefaultFolders();
    tw::Ref<tw::FileChooser> ref = chooser;
    kit::TextButton(
        "Cancel", card, {0, -640}, {360, 130}, "Cancel", "button_blue_normal",
        [ref] {
            if (ref)
                ref->Cancel();
        },
        "strCancelButton");
    chooser->Install();
    panel->SetActive(false);
}

}  // namespace

tw::CanvasGroup* BuildProfileScreen(tw::GameObject* canvas) {
    tw::GameObject* popups = tw::Find("PopupCanvas");
    tw::GameObject* obj = tw::ui::MakeFill("ProfilePanel", canvas);
    auto* group = obj->AddComponent<tw::CanvasGroup>();
    kit::Label("Title", obj, {0, 690}, {900, 110}, "Profile", 72, palette::kGold, "strProfileTitle")
        ->bold = true;

    tw::GameObject* card = homekit::Card("Card", obj, {960, 520});
    card->transform.anchoredPosition = {0, 330, 0};
    kit::Picture("Frame", card, {-250, 40}, {320, 320}, "frame_player");
    tw::Image* avatar =
        tw::ui::MakeImage("Avatar", card, {-250, 40}, {270, 270}, tw::Color::White(), nullptr);
    avatar->preserveAspect = true;
    auto* upload = kit::TextButton("Upload", card, {-250, -185}, {300, 100}, "Upload photo",
                                   "button_green_normal", nullptr, "strUploadPhoto")
                       ->gameObject();
    upload->AddComponent<UploadButton>()->button = upload->GetComponent<tw::Button>();

    kit::Label("NameLabel", card, {190, 185}, {480, 50}, "Your name", 36, homelook::kMuted,
               "strYourName");
    tw::Image* box =
        kit::Picture("NameField", card, {190, 110}, {480, 100}, "panel_dark", palette::kNight);
    auto* field = box->gameObject()->AddComponent<tw::InputField>();
    field->characterLimit = kNameFieldCharacters;
    tw::Text* typed = kit::Label("Text", box->gameObject(), {-20, 0}, {400, 80}, "", 44);
    field->textComponent = typed;
    kit::Picture("Pencil", box->gameObject(), {205, 0}, {50, 50}, "icon_settings")->raycastTarget =
        false;

    kit::Label("FlagLabel", card, {190, 20}, {480, 50}, "Your flag", 36, homelook::kMuted,
               "strYourFlag");
    tw::Image* flagFace =
        kit::Picture("FlagButton", card, {190, -100}, {260, 170}, "panel_dark", palette::kNight);
    tw::Image* flag = tw::ui::MakeImage("Flag", flagFace->gameObject(), {0, 0}, {220, 140},
                                        tw::Color::White(), nullptr);
    flag->raycastTarget = false;
    auto* flagButton = flagFace->gameObject()->AddComponent<tw::Button>();
    flagButton->targetGraphic = flagFace;

    kit::Label("AvatarsTitle", obj, {0, 20}, {900, 70}, "Avatars", 48, palette::kGold,
               "strAvatarsTitle")
        ->bold = true;
    tw::GameObject* tiles =
        homekit::ScrollView("Avatars", obj, {0, -290}, {960, 540})->content.get();
    auto* grid = tiles->AddComponent<tw::GridLayout>();
    grid->cellSize = kAvatarTileSize;
    grid->spacing = {kListSpacing, kListSpacing};
    grid->columns = 5;
    grid->padding = kListPadding;
    grid->fitContent = true;
    grid->centreShortRow = true;

    tw::GameObject* screenObj = tw::NewObject("ProfileScreen", obj);
    // The parts are set before the screen wakes, as a scene's would be.
    screenObj->SetActive(false);
    auto* screen = screenObj->AddComponent<ProfileScreen>();
    screen->userName = field;
    screen->countryFlag = flag;
    screen->profileIcon = avatar;
    screen->_ProfileTilePrefab = AvatarTile;
    screen->_ProfileTileContainer = tiles;
    screen->_ToggleGroup = tiles->AddComponent<tw::ToggleGroup>();
    tw::Ref<ProfileScreen> screenRef = screen;
    field->onEndEdit.Connect(screenObj, [screenRef](const std::string& name) {
        if (screenRef)
            screenRef->OnNameEndEdit(name);
    });
    auto* uploader = screenObj->AddComponent<ImageUpload>();
    uploader->ps = screen;
    if (popups) {
        BuildPurchasePanels(screen, popups);
        FlagSelectPopup* flags = BuildFlagList(screenObj, popups);
        tw::Ref<FlagSelectPopup> flagsRef = flags;
        flagButton->onClick.Connect(flagFace->gameObject(), [flagsRef] {
            if (flagsRef)
                flagsRef->LoadFlags();
        });
        BuildFileChooser(popups);
        BuildCropView(popups);
    }
    screenObj->SetActive(true);

    obj->SetActive(false);
    return group;
}
